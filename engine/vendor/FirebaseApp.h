#pragma once
// The stand-in of Firebase's app: the dependency check and the default app with
// its log level. The check answers on the main thread one frame after it was
// asked, with the device profile's dependency status; only Available lets the
// default app be taken.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Vendor {

enum class FirebaseDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* FirebaseDependencyStatusName(FirebaseDependencyStatus status);
std::optional<FirebaseDependencyStatus> FirebaseDependencyStatusFromName(std::string_view name);

enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };
const char* FirebaseLogLevelName(FirebaseLogLevel level);

class FirebaseApp {
public:
    static constexpr const char* SdkName = "Firebase";
    static constexpr const char* DefaultAppName = "__FIRAPP_DEFAULT";

    // Checks (and would fix) what Firebase needs on the device; `done` gets the status on the
    // main thread at the next frame.
    static void CheckAndFixDependenciesAsync(std::function<void(FirebaseDependencyStatus)> done);
    // The default app; null until a check answered Available.
    static FirebaseApp* DefaultInstance();
    static void SetLogLevel(FirebaseLogLevel level);
    static FirebaseLogLevel LogLevel();

    const std::string& Name() const { return _name; }

    // The stand-in's own side (AnalyticsSdks::Reset calls it).
    static void Reset();

private:
    std::string _name = DefaultAppName;
};

}  // namespace Engine::Vendor
