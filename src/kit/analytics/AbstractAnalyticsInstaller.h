#pragma once
// Base of each analytics back-end's installer, over the back-end's settings
// record TSettings and its service class TService (an IAnalytics).
//
// Install (priority AnalyticsService): when the analytics settings and the
// back-end's record are bound and IsEnabled(), binds TService as a lazy
// singleton of itself, creates it at once and waits for its start-up. When the
// service reports Success (and only then) the installer stops listening and
// registers the back-end's receivers with the fan-out services through the
// three hooks; a back-end that fails gets no receivers.
//
// A back-end's installer overrides IsEnabled and the hooks it needs; every ad
// receiver goes through InstallAnalyticsAds(receiver, type), which registers it
// only when the ad type is enabled in the advertising settings (a derived class
// that overrides the one-argument hook brings this one back with
// `using AbstractAnalyticsInstaller<...>::InstallAnalyticsAds;`).
#include <memory>

#include "engine/core/Event.h"
#include "kit/analytics/IAnalytics.h"
#include "kit/analytics/IAnalyticsManager.h"
#include "kit/core/AbstractServiceInstaller.h"
#include "kit/core/AdvertisingSettings.h"
#include "kit/core/AnalyticsSettings.h"

namespace OrvantSDK {

template <class TSettings, class TService>
class AbstractAnalyticsInstaller : public AbstractServiceInstaller {
    static_assert(std::is_base_of_v<IAnalytics, TService>, "TService must be an IAnalytics");

public:
    InstallerPriority Priority() const override { return InstallerPriority::AnalyticsService; }

protected:
    virtual bool IsEnabled() = 0;
    virtual void InstallAnalyticsAds(IAnalyticsAdsService& analyticsAdsService) { (void)analyticsAdsService; }
    virtual void InstallAnalyticsGame(IAnalyticsGameService& analyticsGameService) {
        (void)analyticsGameService;
    }
    virtual void InstallAnalyticsUser(IAnalyticsUserService& analyticsUserService) {
        (void)analyticsUserService;
    }

    void Install() override {
        if (!AnalyticsSettings() || !ServiceSettings() || !IsEnabled()) return;
        ServiceLocator()->template Bind<TService>().template AsSingleton<TService>();
        if (auto service = Service()) {
            _initialized = service->OnServiceInitialized().Subscribe(
                [this](IInitializable* s, InitializationStatus status) { OnServiceInitialized(s, status); });
        }
    }

    // Registers an ad receiver for one ad type, when that type is enabled.
    void InstallAnalyticsAds(std::shared_ptr<IAnalyticsAds> receiver, AdType type) {
        auto* advertising = AdvertisingSettings();
        auto manager = AnalyticsManager();
        auto ads = manager ? manager->AnalyticsAdsService() : nullptr;
        if (advertising && ads && advertising->IsAdTypeEnabled(type))
            ads->AddAnalyticsAds(std::move(receiver), type);
    }

    // The mediation receiver, then a counting receiver per ad type (banner, interstitial, rewarded
    // video) through InstallAnalyticsAds, each made with the game service and this back-end.
    template <class TMediations, class TBanner, class TInter, class TRewarded>
    void InstallCountingAds(IAnalyticsAdsService& ads) {
        auto service = Service();
        auto manager = AnalyticsManager();
        auto game = manager ? manager->AnalyticsGameService() : nullptr;
        ads.AddAnalyticsAdMediations(std::make_shared<TMediations>(service));
        InstallAnalyticsAds(std::make_shared<TBanner>(game.get(), service), AdType::Banner);
        InstallAnalyticsAds(std::make_shared<TInter>(game.get(), service), AdType::Interstitial);
        InstallAnalyticsAds(std::make_shared<TRewarded>(game.get(), service), AdType::RewardedVideo);
    }

    // Each resolved from the locator on first read and kept once found.
    OrvantSDK::AnalyticsSettings* AnalyticsSettings() { return Resolved(_analyticsSettings); }
    OrvantSDK::AdvertisingSettings* AdvertisingSettings() { return Resolved(_advertisingSettings); }
    std::shared_ptr<IAnalyticsManager> AnalyticsManager() {
        Resolved(_analyticsManager);
        return _analyticsManager;
    }
    TSettings* ServiceSettings() { return Resolved(_serviceSettings); }
    std::shared_ptr<TService> Service() {
        Resolved(_service);
        return _service;
    }

private:
    template <class T>
    T* Resolved(std::shared_ptr<T>& field) {
        if (!field && ServiceLocator()) field = ServiceLocator()->template Resolve<T>();
        return field.get();
    }

    void OnServiceInitialized(IInitializable* service, InitializationStatus status) {
        (void)service;
        if (status != InitializationStatus::Success) return;
        _initialized.Unsubscribe();
        InstallAnalytics();
    }

    void InstallAnalytics() {
        auto manager = AnalyticsManager();
        if (!manager) return;
        if (auto ads = manager->AnalyticsAdsService(); ads && AdvertisingSettings())
            InstallAnalyticsAds(*ads);
        if (auto game = manager->AnalyticsGameService()) InstallAnalyticsGame(*game);
        if (auto user = manager->AnalyticsUserService()) InstallAnalyticsUser(*user);
    }

    std::shared_ptr<OrvantSDK::AnalyticsSettings> _analyticsSettings;
    std::shared_ptr<OrvantSDK::AdvertisingSettings> _advertisingSettings;
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<TSettings> _serviceSettings;
    std::shared_ptr<TService> _service;
    Engine::Subscription _initialized;
};

}  // namespace OrvantSDK
