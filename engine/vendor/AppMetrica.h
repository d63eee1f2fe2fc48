#pragma once
// The stand-in of the AppMetrica client: the component of the SDK's object
// template "AppMetrica" (its Logs flag and its activation with the api key) and
// the reporting instance, which queues events (name and parameters as JSON
// text) until SendEventsBuffer sends what is queued. An event reported before
// the activation is journalled and dropped, as the SDK drops it.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine::Vendor {

class AppMetrica : public Behaviour {
public:
    static constexpr const char* SdkName = "AppMetrica";
    static constexpr const char* TemplateAddress = "AppMetrica";

    struct Event {
        std::string name;
        std::string parameters;  // JSON text; "" when none
        bool operator==(const Event&) const = default;
    };

    // The reporting instance.
    class Reporter {
    public:
        // parameters: JSON text, or none.
        void ReportEvent(const std::string& message, const std::optional<std::string>& parameters);
        void SendEventsBuffer();
        const std::vector<Event>& Queued() const { return _queued; }
        const std::vector<Event>& Sent() const { return _sent; }

    private:
        friend class AppMetrica;
        std::vector<Event> _queued;
        std::vector<Event> _sent;
    };

    void SetLogs(bool logs);
    bool Logs() const { return _logs; }
    // Activates the client with the api key; returns at once.
    void Initialize(const std::string& apiKey);

    static Reporter& Instance();
    static bool IsActivated();

    // The stand-in's own side (AnalyticsSdks::Reset calls it).
    static void Reset();

private:
    bool _logs = false;
};

}  // namespace Engine::Vendor
