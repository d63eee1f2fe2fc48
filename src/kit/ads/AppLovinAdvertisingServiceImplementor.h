#pragma once
// The AppLovin MAX mediation: starts the SDK with the consent flags, the SDK
// key and the ad unit ids of the enabled ad types, and, once the SDK reports
// success, starts its modules (those of the enabled types, added by its
// installer). Without network at start-up it reports Warning at once; the
// SDK's later answer still reports its outcome.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/vendor/MaxSdkConfiguration.h"
#include "kit/ads/IAdvertisingService.h"
#include "kit/ads/IFacebookAdsAdapter.h"
#include "kit/core/AbstractInitializable.h"
#include "kit/core/AdvertisingSettings.h"
#include "kit/core/AppLovinSdkSettings.h"
#include "kit/core/LoggingSettings.h"

namespace OrvantSDK {

class AppLovinAdvertisingServiceImplementor : public AbstractInitializable, public IAdvertisingService {
public:
    using ServiceBases = ServiceBaseList<IAdvertisingService, AbstractInitializable>;

    int Priority() const override { return 0; }
    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override;
    std::string ServiceVersion() const override;
    std::vector<std::shared_ptr<IEventAds>>& SupportedAdsModules() override { return _supportedAdsModules; }
    void Initialize(bool isTrackingEnabled) override;
    void ValidateIntegration() override;
    bool IsInitialized() const { return _isInitialized; }

    // The SDK's configuration (its country code fills the ad records). Safe from any thread.
    static Engine::Vendor::MaxSdkConfiguration SdkConfiguration();

private:
    void OnSdkInitialized(const Engine::Vendor::MaxSdkConfiguration& configuration);
    static void LogWarning(const std::string& text);

    std::shared_ptr<OrvantSDK::AdvertisingSettings> _advertisingSettings;
    std::shared_ptr<AppLovinSdkSettings> _appLovinSdkSettings;
    std::shared_ptr<OrvantSDK::LoggingSettings> _loggingSettings;
    std::shared_ptr<IFacebookAdsAdapter> _facebookAdsAdapter;
    bool _isInitialized = false;
    std::vector<std::shared_ptr<IEventAds>> _supportedAdsModules;
    Engine::Subscription _sdkInitialized;
};

}  // namespace OrvantSDK
