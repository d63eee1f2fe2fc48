/*
 * Configure reads the privacy settings first; with the form switched off it returns and leaves the
 * service locator untouched.
 */
#include "kit/consent/AdMobConfiguration.h"

#include "kit/consent/AdMobConsentManager.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void AdMobConfiguration::Configure() {
    if (!Orvant::Settings().PrivacyPolicySettings().UseAdMobConsentForm()) return;
    Orvant::ServiceLocator().Bind<IConsentManager>().AsSingleton<AdMobConsentManager>();
}

}  // namespace OrvantSDK
