#pragma once
// Binds the Facebook audience network adapter (created when the mediation
// first resolves it) when IronSource or AppLovin is switched on.
#include <memory>

#include "kit/ads/FacebookAdsAdapter.h"
#include "kit/core/AbstractServiceInstaller.h"
#include "kit/core/AdvertisingSettings.h"

namespace OrvantSDK {

class FacebookAdsAdapterInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

protected:
    bool IsNeeded() {
        if (!_advertisingSettings && ServiceLocator())
            _advertisingSettings = ServiceLocator()->Resolve<AdvertisingSettings>();
        return _advertisingSettings &&
               (_advertisingSettings->IsIronSourceEnabled() || _advertisingSettings->IsAppLovinEnabled());
    }
    void Install() override {
        if (IsNeeded()) ServiceLocator()->Bind<IFacebookAdsAdapter>().AsSingleton<FacebookAdsAdapter>();
    }

private:
    std::shared_ptr<AdvertisingSettings> _advertisingSettings;
};

}  // namespace OrvantSDK
