/*
 * Each call resolves its service from the kit's locator anew and keeps no pointer between calls.
 * The three consent form calls go through IConsentManager and the two page calls through
 * IPrivacyPolicyService, so the pages do not depend on a consent manager being bound.
 */
#include "kit/consent/OrvantPrivacyPolicy.h"

#include "kit/consent/IConsentManager.h"
#include "kit/consent/IPrivacyPolicyService.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

bool OrvantPrivacyPolicy::IsConsentFormAvailable() {
    auto manager = Orvant::ServiceLocator().Resolve<IConsentManager>();
    return manager && manager->IsConsentFormAvailable();
}

void OrvantPrivacyPolicy::ShowUpdateConsentForm() {
    if (auto manager = Orvant::ServiceLocator().Resolve<IConsentManager>())
        manager->TryShowUpdateConsentForm();
}

void OrvantPrivacyPolicy::ResetConsentFormStatus() {
    if (auto manager = Orvant::ServiceLocator().Resolve<IConsentManager>()) manager->ResetConsentStatus();
}

void OrvantPrivacyPolicy::ShowPrivacyPolicy() {
    if (auto service = Orvant::ServiceLocator().Resolve<IPrivacyPolicyService>())
        service->OpenPrivacyPolicyLink();
}

void OrvantPrivacyPolicy::ShowTermsOfUse() {
    if (auto service = Orvant::ServiceLocator().Resolve<IPrivacyPolicyService>())
        service->OpenTermsOfUseLink();
}

}  // namespace OrvantSDK
