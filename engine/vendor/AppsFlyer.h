#pragma once
// The stand-in of the AppsFlyer SDK: debug flag, start-up with the dev key and
// app id, the consent data and TCF collection, events with text values, the
// install's AppsFlyer id, and the install's conversion data.
//
// Conversion data: once the SDK has started (StartSdk) and a callback object is
// known (the object given to InitSdk, or the scene object named with
// GetConversionData), the data of the device profile arrives there after its
// delay in real seconds, on the main thread: OnConversionDataSuccess with the
// data (an object gets "is_first_launch": true on the first start of the
// installation, false later), or OnConversionDataFail with the profile's error,
// or "Network is unreachable" while offline. The installation's state (its id,
// its launches) lives in the phone's platform preferences, so it survives runs.
#include <string>
#include <utility>
#include <vector>

#include "engine/vendor/IAppsFlyerConversionData.h"

namespace Engine::Vendor {

// The consent the SDK is told about.
struct AppsFlyerConsent {
    bool isUserSubjectToGdpr = false;
    bool hasConsentForDataUsage = false;
    bool hasConsentForAdsPersonalization = false;

    static AppsFlyerConsent ForNonGdprUser() { return {}; }
    static AppsFlyerConsent ForGdprUser(bool dataUsage, bool adsPersonalization) {
        return {true, dataUsage, adsPersonalization};
    }
};

class AppsFlyer {
public:
    static constexpr const char* SdkName = "AppsFlyer";
    static constexpr const char* SdkVersion = "6.12.22";
    // The platform preference keys of the installation.
    static constexpr const char* IdKey = "AppsFlyer.Id";
    static constexpr const char* LaunchesKey = "AppsFlyer.Launches";
    static constexpr const char* NoNetworkError = "Network is unreachable";

    static void SetIsDebug(bool isDebug);
    // callbackObject may be null: conversion data then goes to the object named in GetConversionData.
    static void InitSdk(const std::string& devKey, const std::string& appId,
                        IAppsFlyerConversionData* callbackObject);
    static void EnableTcfDataCollection(bool enabled);
    static void SetConsentData(const AppsFlyerConsent& consent);
    static void StartSdk();
    static void SendEvent(const std::string& eventName,
                          const std::vector<std::pair<std::string, std::string>>& eventValues);
    // Asks for the conversion callbacks on the scene object of that name.
    static void GetConversionData(const std::string& objectName);
    // The installation's id: "<milliseconds>-<19 digits>", made at first use and kept.
    static std::string GetAppsFlyerId();
    static bool IsStarted();

    // The stand-in's own side (AnalyticsSdks::Reset calls it).
    static void Reset();
};

}  // namespace Engine::Vendor
