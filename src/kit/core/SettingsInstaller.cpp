/*
 * Publishes the parts of one Settings object as separate bindings, so a service can ask for its
 * own record. The switches are read once, while Install runs; changing one later adds or removes
 * no binding.
 */
#include "kit/core/SettingsInstaller.h"

namespace OrvantSDK {

void SettingsInstaller::Install() {
    auto& l = *ServiceLocator();
    auto& s = *_settings;
    l.Bind<Settings>().FromInstance(_settings);
    // Share gives a pointer to the record inside _settings, so changes made there are seen by
    // whoever resolved it.
    l.Bind<OrvantSDK::CoreSettings>().FromInstance(s.Share(s.CoreSettings()));
    auto& core = s.CoreSettings();
    if (core.IsPrivacyPolicyEnabled())
        l.Bind<OrvantSDK::PrivacyPolicySettings>().FromInstance(s.Share(s.PrivacyPolicySettings()));
    auto& analytics = s.AnalyticsSettings();
    // Two levels must agree. With analytics on but no service on, not even the group record is
    // bound, so a null result tells a caller that the module is off.
    if (core.IsAnalyticsEnabled() && analytics.IsAnyAnalyticsEnabled()) {
        l.Bind<OrvantSDK::AnalyticsSettings>().FromInstance(s.Share(analytics));
        if (analytics.IsZeptrixEnabled())
            l.Bind<OrvantSDK::ZeptrixSettings>().FromInstance(s.Share(s.ZeptrixSettings()));
        if (analytics.IsFacebookEnabled())
            l.Bind<OrvantSDK::FacebookSDKSettings>().FromInstance(s.Share(s.FacebookSDKSettings()));
        if (analytics.IsGameAnalyticsEnabled())
            l.Bind<OrvantSDK::GameAnalyticsSettings>().FromInstance(s.Share(s.GameAnalyticsSettings()));
        if (analytics.IsFirebaseEnabled())
            l.Bind<OrvantSDK::FirebaseSettings>().FromInstance(s.Share(s.FirebaseSettings()));
        if (analytics.IsAppsFlyerEnabled())
            l.Bind<OrvantSDK::AppsFlyerSettings>().FromInstance(s.Share(s.AppsFlyerSettings()));
        if (analytics.IsAppMetricaEnabled())
            l.Bind<OrvantSDK::AppMetricaSettings>().FromInstance(s.Share(s.AppMetricaSettings()));
    }
    auto& ads = s.AdvertisingSettings();
    // Same rule as for analytics: a network switched on while advertising is off binds nothing.
    if (core.IsAdvertisingEnabled() && ads.IsAnyAdsEnabled()) {
        l.Bind<OrvantSDK::AdvertisingSettings>().FromInstance(s.Share(ads));
        if (ads.IsAppLovinEnabled())
            l.Bind<OrvantSDK::AppLovinSdkSettings>().FromInstance(s.Share(s.AppLovinSdkSettings()));
        if (ads.IsIronSourceEnabled())
            l.Bind<OrvantSDK::IronSourceSettings>().FromInstance(s.Share(s.IronSourceSettings()));
    }
}

}  // namespace OrvantSDK
