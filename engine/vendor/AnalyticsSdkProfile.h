#pragma once
// How the analytics SDK stand-ins answer: the "analytics" object of the device
// profile (`jolvo play --profile FILE`). Every key is optional:
//
//   "analytics": {
//     "firebase":      { "dependencyStatus": "Available", "appInstanceId": "...",
//                        "appInstanceIdError": "" },
//     "appsFlyer":     { "appsFlyerId": "", "conversionDelay": 1.5, "conversionError": "",
//                        "conversionData": { "af_status": "Organic" } },
//     "appMetrica":    { "installed": true },
//     "gameAnalytics": { "installed": true },
//     "facebook":      { "initFrames": 1, "initSuccess": true } }
//
// dependencyStatus: a FirebaseDependencyStatus name; anything but Available fails
// Firebase's dependency check. appInstanceId: what Firebase Analytics answers for
// the app instance id; appInstanceIdError: when not empty, that request fails with
// it. appsFlyerId: the install's id (empty: the SDK makes
// one at its first start and keeps it in the phone's platform preferences).
// conversionData: an object (sent with "is_first_launch" set by the SDK) or a text
// sent as it stands (a malformed one included); conversionError: when not empty,
// the conversion request fails with it. installed false: the SDK's object template
// builds nothing. initSuccess false: the Facebook SDK calls back uninitialised.
// Times are real seconds.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Engine {
class DeviceProfile;
}

namespace Engine::Vendor {

struct AnalyticsSdkProfile {
    std::string dependencyStatus = "Available";
    std::string appInstanceId = "6f1c2a9e4b7d40e8a35c91f2d06b8e47";
    std::string appInstanceIdError;
    std::string appsFlyerId;
    float conversionDelay = 1.5f;
    std::string conversionError;
    // An object or a text; null: an organic install.
    nlohmann::ordered_json conversionData;
    bool appMetricaInstalled = true;
    bool gameAnalyticsInstalled = true;
    int facebookInitFrames = 1;
    bool facebookInitSuccess = true;

    // Reads the "analytics" object (null: the defaults). On a fault returns nothing and sets `error`
    // to a message naming the source and the field.
    static std::optional<AnalyticsSdkProfile> FromJson(const nlohmann::json* analytics,
                                                       const std::string& source, std::string* error);
    static std::optional<AnalyticsSdkProfile> FromDeviceProfile(const DeviceProfile& profile,
                                                                std::string* error);
};

}  // namespace Engine::Vendor
