#pragma once
// What the three AppLovin MAX modules share: the ad unit id of their type, the
// ad-event record filled from the SDK's ad info (base parameters, and the
// impression parameters for revenue), and the SDK callback subscriptions.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/vendor/MaxAdInfo.h"
#include "engine/vendor/MaxErrorInfo.h"
#include "kit/ads/AppLovinAdActionParams.h"
#include "kit/ads/AppLovinAdvertisingServiceImplementor.h"
#include "kit/ads/GenericModule.h"
#include "kit/ads/IAdsInitializer.h"
#include "kit/core/AppLovinSdkSettings.h"

namespace OrvantSDK {

template <class Base>
class AppLovinModuleSupport : public Base, public IAdsInitializer {
public:
    void ResolveDependencies(IServiceLocator& serviceLocator) override {
        Base::ResolveDependencies(serviceLocator);
        _appLovinSettings = serviceLocator.Resolve<AppLovinSdkSettings>();
    }
    const std::string& AdUnitId() const { return _adUnitId; }

protected:
    using Params = std::shared_ptr<AppLovinAdActionParams>;

    // The Android ad unit id of this module's ad type ("" when the settings have none).
    void TakeAdUnitId() {
        auto* module =
            _appLovinSettings ? _appLovinSettings->GetAdModuleSettingsForAdType(this->AdType()) : nullptr;
        _adUnitId = module ? module->AndroidModuleId().Value() : std::string();
    }
    Params MakeRecord(AdActionResultType result) const {
        return this->template CreateAdActionParameters<AppLovinAdActionParams>(result);
    }
    Params MakeRecord(AdActionResultType result, const Engine::Vendor::MaxAdInfo& adInfo,
                      bool withImpression = false) const {
        auto record = MakeRecord(result);
        auto configuration = AppLovinAdvertisingServiceImplementor::SdkConfiguration();
        record->SetBaseParameters(adInfo, configuration);
        if (withImpression) record->SetImpressionParameters(adInfo, configuration);
        return record;
    }
    Params MakeErrorRecord(const Engine::Vendor::MaxErrorInfo& error) const {
        auto record = MakeRecord(AdActionResultType::Error);
        record->SetError(error.Code, error.Message);
        return record;
    }

    std::shared_ptr<AppLovinSdkSettings> _appLovinSettings;
    std::string _adUnitId;
    Engine::Subscriptions sdkSubscriptions;
};

}  // namespace OrvantSDK
