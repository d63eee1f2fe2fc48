/*
 * Starts the AppLovin MAX SDK and reports how that went. Initialize subscribes to the SDK's
 * answer, applies flags, key and logging, prepares the Facebook adapter and only then starts the
 * SDK; OnSdkInitialized takes the answer and, on success, starts the modules. Both paths write
 * _isInitialized, which also decides whether the mediation debugger may open.
 */
#include "kit/ads/AppLovinAdvertisingServiceImplementor.h"

#include "engine/core/Application.h"
#include "engine/vendor/MaxSdk.h"
#include "engine/vendor/MaxSdkCallbacks.h"
#include "kit/ads/IAdsInitializer.h"
#include "kit/consent/IConsentManager.h"
#include "kit/core/Orvant.h"
#include "kit/core/OrvantConstants.h"

namespace OrvantSDK {

using Engine::Vendor::MaxSdk;

std::string AppLovinAdvertisingServiceImplementor::ServiceName() const {
    return OrvantConstants::AppLovinServiceName;
}

std::string AppLovinAdvertisingServiceImplementor::ServiceVersion() const {
    return MaxSdk::Version();
}

Engine::Vendor::MaxSdkConfiguration AppLovinAdvertisingServiceImplementor::SdkConfiguration() {
    return MaxSdk::GetSdkConfiguration();
}

void AppLovinAdvertisingServiceImplementor::LogWarning(const std::string& text) {
    if (auto logger = Orvant::Logger()) logger->LogWarning(text);
}

void AppLovinAdvertisingServiceImplementor::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    // Subscribed ahead of InitializeSdk, so the answer cannot be missed. The subscription is a
    // member because OnSdkInitialized ends it.
    _sdkInitialized = Engine::Vendor::MaxSdkCallbacks::OnSdkInitializedEvent().Subscribe(
        [this](const Engine::Vendor::MaxSdkConfiguration& configuration) {
            OnSdkInitialized(configuration);
        });

    auto& locator = Orvant::ServiceLocator();
    _advertisingSettings = locator.Resolve<OrvantSDK::AdvertisingSettings>();
    _appLovinSdkSettings = locator.Resolve<AppLovinSdkSettings>();
    _loggingSettings = locator.Resolve<OrvantSDK::LoggingSettings>();
    _facebookAdsAdapter = locator.Resolve<IFacebookAdsAdapter>();

    // Outside a consent region (or without a consent platform) the player counts as consenting.
    auto consent = locator.Resolve<IConsentManager>();
    MaxSdk::SetHasUserConsent(!(consent && consent->IsUserConsentMutable()));
    MaxSdk::SetIsAgeRestrictedUser(false);
    MaxSdk::SetDoNotSell(false);

    MaxSdk::SetSdkKey(_appLovinSdkSettings ? _appLovinSdkSettings->SdkKey().Value() : std::string());
    MaxSdk::SetVerboseLogging(_loggingSettings && _loggingSettings->ReleaseBuildLogLevel() == LogLevel::Info);
    MaxSdk::SetCreativeDebuggerEnabled(false);

    std::vector<std::string> adUnitIds;
    // The order of this list is the order of the ids given to InitializeSdk. A type is left out
    // when it is switched off or has no module settings.
    for (AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner}) {
        if (!_advertisingSettings || !_advertisingSettings->IsAdTypeEnabled(type) || !_appLovinSdkSettings)
            continue;
        if (auto* module = _appLovinSdkSettings->GetAdModuleSettingsForAdType(type))
            adUnitIds.push_back(module->AndroidModuleId().Value());
    }

    // Done before InitializeSdk, so the tracking choice and data options are set when the
    // mediation starts. A missing adapter is logged and does not stop the start.
    if (_facebookAdsAdapter) {
        _facebookAdsAdapter->SetFBAdsTracking(isTrackingEnabled);
        _facebookAdsAdapter->SetDataProcessingOptions();
        _facebookAdsAdapter->Initialize();
    } else {
        LogWarning("Facebook Ads Adapter is missing");
    }

    MaxSdk::InitializeSdk(adUnitIds);

    // Offline, the service reports by itself so the kit need not wait for the SDK. No module is
    // started on this path; the subscription stays, and a later answer sets the flag again and
    // reports its own outcome.
    if (Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable) {
        _isInitialized = true;
        InvokeOnServiceInitialized(InitializationStatus::Warning);
    }
}

void AppLovinAdvertisingServiceImplementor::OnSdkInitialized(
    const Engine::Vendor::MaxSdkConfiguration& configuration) {
    _isInitialized = configuration.IsSuccessfullyInitialized;
    // Reported before the modules start, so listeners know the mediation before its modules begin
    // to work.
    InvokeOnServiceInitialized(_isInitialized ? InitializationStatus::Success : InitializationStatus::Failed);
    if (!_isInitialized) return;
    // Only a success ends the subscription. After a failure the listener stays, so a later success
    // can still start the modules.
    _sdkInitialized.Unsubscribe();
    // A copy: a module's start may not change the list, but nothing here relies on that.
    auto modules = _supportedAdsModules;
    // Modules that do not implement IAdsInitializer are passed over.
    for (auto& module : modules)
        if (auto initializer = std::dynamic_pointer_cast<IAdsInitializer>(module)) initializer->Initialize();
}

void AppLovinAdvertisingServiceImplementor::ValidateIntegration() {
    if (_isInitialized)
        MaxSdk::ShowMediationDebugger();
    else
        LogWarning(std::string(OrvantConstants::AppLovinServiceName) + " is not initialized yet.");
}

}  // namespace OrvantSDK
