/*
 * Form availability is tested only on enabling, and nothing here reactivates the object once it
 * has hidden itself.
 */
#include "services/OpenCmpButton.h"

#include "engine/scene/GameObject.h"
#include "kit/consent/OrvantPrivacyPolicy.h"

namespace Jolvo {

void OpenCmpButton::OnEnable() {
    if (!OrvantSDK::OrvantPrivacyPolicy::IsConsentFormAvailable()) GetGameObject().SetActive(false);
}

void OpenCmpButton::ClickHandler() {
    OrvantSDK::OrvantPrivacyPolicy::ShowUpdateConsentForm();
}

}  // namespace Jolvo
