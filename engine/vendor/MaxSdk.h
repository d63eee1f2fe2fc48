#pragma once
// The stand-in of the ad mediation SDK (AppLovin MAX): the calls the kit makes,
// with their answers coming back through MaxSdkCallbacks on the main thread (by
// the main-thread queue, so at the next frame).
//
// Two modes:
// - scripted (after Reset, the default): calls are only recorded; a test plays
//   each answer with MaxSdkScript;
// - simulated (Simulate): the answers follow a MaxSimulationProfile read from
//   the device profile (start-up after some frames, load latency, fill rate and
//   failure codes, show length, the reward before or after the close, revenue
//   per show, banner refresh), and nothing loads or starts while the device is
//   offline (Application::InternetReachability).
//
// Every call is kept in the journal (tests read it) and written to the trace as
// kind "ad" with event "sdk". The trace never carries the SDK key or an ad unit
// id: the key shows as "set" or "not set", an ad unit as its format.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/vendor/MaxAdFormat.h"
#include "engine/vendor/MaxSdkConfiguration.h"
#include "engine/vendor/MaxSimulationProfile.h"

namespace Engine::Vendor {

class MaxSdk {
public:
    static constexpr const char* SdkVersion = "12.6.1";

    struct Call {
        std::string name;
        std::vector<std::string> args;
        bool operator==(const Call&) const = default;
    };

    static void SetHasUserConsent(bool hasUserConsent);
    static void SetIsAgeRestrictedUser(bool isAgeRestrictedUser);
    static void SetDoNotSell(bool doNotSell);
    static void SetSdkKey(const std::string& sdkKey);
    static void SetVerboseLogging(bool enabled);
    static void SetCreativeDebuggerEnabled(bool enabled);
    static void InitializeSdk(const std::vector<std::string>& adUnitIds);
    static bool IsInitialized();
    // Thread-safe.
    static MaxSdkConfiguration GetSdkConfiguration();
    static void ShowMediationDebugger();
    static std::string Version() { return SdkVersion; }

    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                                 const std::string& customData = "");
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                               const std::string& customData = "");
    // A created banner loads, and then refreshes, by itself.
    static void CreateBanner(const std::string& adUnitId, MaxBannerPosition position);
    static void SetBannerPlacement(const std::string& adUnitId, const std::string& placement);
    static void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);

    // The stand-in's own side.
    // Every call since the last Reset or ClearJournal, in order.
    static std::vector<Call> Journal();
    // The calls of one name, in order.
    static std::vector<Call> Calls(const std::string& name);
    static void ClearJournal();
    // Scripted mode, nothing started, nothing loaded, no handler, an empty journal.
    static void Reset();
    // Simulated mode from now on (the state is kept).
    static void Simulate(const MaxSimulationProfile& profile);
    static bool IsSimulated();
    // Whether a loaded ad of the format waits on the ad unit; whether a banner shows.
    static void SetReady(MaxAdFormat format, const std::string& adUnitId, bool ready);
    static bool IsReady(MaxAdFormat format, const std::string& adUnitId);
    static bool IsBannerShowing(const std::string& adUnitId);
    // The start-up has ended (the configuration is kept for GetSdkConfiguration).
    static void SetInitialized(const MaxSdkConfiguration& configuration);
};

}  // namespace Engine::Vendor
