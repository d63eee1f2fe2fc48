#pragma once
// Base of one mediation's installer, over its settings record TSettings and its
// service class TService (an IAdvertisingService). Install (priority
// AdvertisingService): with the advertising settings and TSettings bound and
// IsEnabled(), binds TService as a lazy singleton of itself, creates it and
// lets InstallAdModules add its modules; InstallAdImplementor<TModule>(type)
// binds, creates and appends one module when the ad type is enabled.
#include <memory>

#include "kit/ads/IAdvertisingService.h"
#include "kit/core/AbstractServiceInstaller.h"
#include "kit/core/AdvertisingSettings.h"

namespace OrvantSDK {

template <class TSettings, class TService>
class AbstractAdvertisingInstaller : public AbstractServiceInstaller {
    static_assert(std::is_base_of_v<IAdvertisingService, TService>,
                  "TService must be an IAdvertisingService");

public:
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

protected:
    virtual bool IsEnabled() = 0;
    virtual void InstallAdModules() = 0;

    void Install() override {
        if (!AdvertisingSettings() || !ServiceSettings() || !IsEnabled()) return;
        ServiceLocator()->template Bind<TService>().template AsSingleton<TService>();
        if (Service()) InstallAdModules();
    }

    template <class TModule>
    void InstallAdImplementor(AdType adType) {
        auto* advertising = AdvertisingSettings();
        auto service = Service();
        if (!advertising || !service || !advertising->IsAdTypeEnabled(adType)) return;
        ServiceLocator()->template Bind<TModule>().template AsSingleton<TModule>();
        if (auto module = ServiceLocator()->template Resolve<TModule>())
            service->SupportedAdsModules().push_back(module);
    }

    // Each resolved from the locator on first read and kept once found.
    OrvantSDK::AdvertisingSettings* AdvertisingSettings() { return Resolved(_advertisingSettings).get(); }
    TSettings* ServiceSettings() { return Resolved(_serviceSettings).get(); }
    std::shared_ptr<TService> Service() { return Resolved(_service); }

private:
    template <class T>
    std::shared_ptr<T>& Resolved(std::shared_ptr<T>& field) {
        if (!field && ServiceLocator()) field = ServiceLocator()->template Resolve<T>();
        return field;
    }

    std::shared_ptr<OrvantSDK::AdvertisingSettings> _advertisingSettings;
    std::shared_ptr<TSettings> _serviceSettings;
    std::shared_ptr<TService> _service;
};

}  // namespace OrvantSDK
