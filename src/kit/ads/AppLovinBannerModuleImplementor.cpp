/*
 * Turns the SDK's banner callbacks into the kit's ad events and drives the banner through its ad
 * unit id. Initialize subscribes and takes that id, so it has to run before a show, load or hide.
 * The load callback records the network name and the loaded flag; ShowBanner reads both, and goes
 * through LoadBanner as long as no load has succeeded.
 */
#include "kit/ads/AppLovinBannerModuleImplementor.h"

#include "engine/vendor/MaxSdk.h"
#include "engine/vendor/MaxSdkCallbacks.h"

namespace OrvantSDK {

using Engine::Vendor::MaxAdInfo;
using Engine::Vendor::MaxErrorInfo;
using Engine::Vendor::MaxSdk;

void AppLovinBannerModuleImplementor::Initialize() {
    auto& sdk = Engine::Vendor::MaxSdkCallbacks::Banner();
    sdkSubscriptions += sdk.OnAdLoadedEvent.Subscribe([this](const std::string&, const MaxAdInfo& info) {
        _isBannerLoaded = true;
        isBannerReadyToShow = true;
        // Kept because ShowBanner has no ad info of its own to take the network name from.
        _bannerAdNetworkName = info.NetworkName;
        _isBannerAvailable = true;
        auto record = MakeRecord(AdActionResultType::Success, info);
        record->SetAdNetworkName(_bannerAdNetworkName);
        Invoke_OnAdRespond(record);
    });
    sdkSubscriptions +=
        sdk.OnAdLoadFailedEvent.Subscribe([this](const std::string&, const MaxErrorInfo& error) {
            // The flags stay as they were, so a failure after an earlier success still leaves the
            // banner counted as loaded.
            Invoke_OnAdRespond(MakeErrorRecord(error));
        });
    sdkSubscriptions += sdk.OnAdClickedEvent.Subscribe([this](const std::string&, const MaxAdInfo& info) {
        Invoke_OnAdClick(MakeRecord(AdActionResultType::Success, info));
    });
    // May come from another thread: the base queues the report to the main thread.
    sdkSubscriptions += sdk.OnAdRevenuePaidEvent.Subscribe([this](const std::string&, const MaxAdInfo& info) {
        Invoke_OnImpressionDataReceive(MakeRecord(AdActionResultType::Unknown, info, true));
    });
    TakeAdUnitId();
    // Set without waiting for a load, since the banner is created only by a show or a direct
    // LoadBanner call.
    _isBannerAvailable = true;
}

void AppLovinBannerModuleImplementor::ShowBanner(const std::string& placementName) {
    BannerModuleImplementor::ShowBanner(placementName);
    // False on a show before the first load; the load callback then turns it true.
    isBannerReadyToShow = _isBannerLoaded;
    if (!_isBannerLoaded) LoadBanner(placementName);
    Invoke_OnAdTryShow(
        CreateAdActionParameters<AppLovinAdActionParams>(placementName, AdActionResultType::Unknown));
    MaxSdk::ShowBanner(AdUnitId());
    MaxSdk::SetBannerPlacement(AdUnitId(), placementName);
    auto record =
        CreateAdActionParameters<AppLovinAdActionParams>(placementName, AdActionResultType::Success);
    // Holds the network of the latest successful load, and is empty if none has come yet.
    record->SetAdNetworkName(_bannerAdNetworkName);
    Invoke_OnAdShow(record);
}

// Without settings the banner goes to the bottom centre with a default-constructed colour.
void AppLovinBannerModuleImplementor::LoadBanner(const std::string& placementName) {
    auto* settings = _appLovinSettings.get();
    MaxSdk::CreateBanner(AdUnitId(),
                         settings ? Engine::Vendor::MaxBannerPosition(int(settings->AppLovinBannerPosition()))
                                  : Engine::Vendor::MaxBannerPosition::BottomCenter);
    MaxSdk::SetBannerPlacement(AdUnitId(), placementName);
    MaxSdk::SetBannerBackgroundColor(AdUnitId(),
                                     settings ? settings->BannerBackgroundColor() : Engine::Color());
    // Limits the requested event to the first call: two shows before any load run the SDK calls
    // above twice but raise the event once.
    if (_isBannerSetted) return;
    _isBannerSetted = true;
    Invoke_OnAdRequested(CreateAdActionParameters<AppLovinAdActionParams>(AdActionResultType::Unknown));
}

void AppLovinBannerModuleImplementor::HideBanner() {
    BannerModuleImplementor::HideBanner();
    MaxSdk::HideBanner(AdUnitId());
    Invoke_OnAdHide(
        CreateAdActionParameters<AppLovinAdActionParams>(cachedPlacement, AdActionResultType::Unknown));
}

}  // namespace OrvantSDK
