#pragma once
// The stand-in of Firebase Analytics: events with typed parameters (integer,
// floating or text), journalled with their parameters as "name=value" texts
// (a floating value in its shortest exact form, "ad_impression" "value=0.0012"),
// and the app instance id, answered from the device profile on the main thread
// one frame after it was asked.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Vendor {

struct FirebaseParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    // "name=value".
    std::string ToString() const;
};

class FirebaseAnalytics {
public:
    static constexpr const char* SdkName = "FirebaseAnalytics";

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters);
    // Asks for the app instance id; `done` gets it, or nothing when the request failed (Firebase's
    // default app not taken yet, or the profile's appInstanceIdError), on the main thread at the
    // next frame. Journalled as "GetAnalyticsInstanceIdAsync", the answer as "AnalyticsInstanceId"
    // with the id or "failed" and the reason.
    static void GetAnalyticsInstanceIdAsync(std::function<void(std::optional<std::string>)> done);
};

}  // namespace Engine::Vendor
