/*
 * Passes itself as owner, so the page request runs as this button's coroutine.
 */
#include "services/OpenPrivacyPolicyButton.h"

#include "kit/consent/OrvantPrivacyPolicy.h"
#include "services/OpenWebViewRequest.h"

namespace Jolvo {

void OpenPrivacyPolicyButton::ClickHandler() {
    OpenWebViewRequest::AsyncShowWebPresenter(*this, &OrvantSDK::OrvantPrivacyPolicy::ShowPrivacyPolicy);
}

}  // namespace Jolvo
