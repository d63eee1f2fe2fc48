#pragma once
// The client of the publisher's own analytics service: one client per instance
// name, each over the native plugin (ZeptrixAndroid). Property maps and tracking
// options travel as compact JSON (JsonWriter); an absent map is sent as "{}".
// While logging is on (at creation: in development builds) each operation writes
// a debug line to the engine log, starting with "ZEPTRIX"; the api key and the
// user id are never written. A call the plugin refuses is logged as an error and
// goes no further.
//
//   auto& z = ZeptrixSDK::Zeptrix::Instance();
//   z.Init(apiKey, userId);
//   z.SendEvent("game_start_level", &properties);
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "kit/analytics/IZeptrixPlatform.h"
#include "kit/analytics/PropertyMap.h"

namespace ZeptrixSDK {

using OrvantSDK::PropertyMap;

class Zeptrix {
public:
    static constexpr const char* SdkName = "ZEPTRIX";
    static constexpr const char* LibraryName = "zeptrix-cpp";
    static constexpr const char* PackageVersion = "1.8.1";
    static constexpr const char* DefaultInstanceName = "$default_instance";

    // GetInstance with no name.
    static Zeptrix& Instance();
    // The client of that name ("$default_instance" for an empty one), created on first
    // use; safe from any thread. Clients live until ResetInstances.
    static Zeptrix& GetInstance(const std::string& instanceName = {});
    // Forgets every client (the host around a run, tests around each case).
    static void ResetInstances();

    const std::string& InstanceName() const { return _instanceName; }
    bool IsLogEnabled() const { return _isLogEnabled; }
    bool IsCoppaEnabled() const { return _enableCoppa; }

    void EnableLog(bool value);
    void Init(const std::string& apiKey, const std::string& trackingId);
    void SetTrackingOptions(const std::map<std::string, bool>& options);
    void SendEvent(const std::string& evt);
    // properties may be null (sent as an empty object).
    void SendEvent(const std::string& evt, const PropertyMap* properties);
    void SendEvent(const std::string& evt, const PropertyMap* properties, bool outOfSession);
    void SetAbProperties(const std::string& evt, const PropertyMap* properties);
    void RemoveAbProperties();
    void SetServer(const std::string& value);
    void SetMinTimeBetweenSessionsMillis(int64_t millis);
    void SetLibraryName(const std::string& name);
    void SetPrivacyRestrictionCoppa(bool value);

    explicit Zeptrix(std::string instanceName);

private:
    void Trace(const std::string& line) const;
    template <class F>
    void Platform(const char* operation, F call);

    static std::mutex InstanceLock;
    static std::map<std::string, std::unique_ptr<Zeptrix>>* _instances;

    std::unique_ptr<IZeptrixPlatform> _zeptrix;
    std::string _instanceName;
    bool _isLogEnabled = false;
    bool _enableCoppa = false;
};

}  // namespace ZeptrixSDK
