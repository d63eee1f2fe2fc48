/*
 * Hands the kit's terms call to the page request, which decides whether it runs under a banner
 * lock.
 */
#include "services/OpenTermsOfUseButton.h"

#include "kit/consent/OrvantPrivacyPolicy.h"
#include "services/OpenWebViewRequest.h"

namespace Jolvo {

void OpenTermsOfUseButton::ClickHandler() {
    OpenWebViewRequest::AsyncShowWebPresenter(*this, &OrvantSDK::OrvantPrivacyPolicy::ShowTermsOfUse);
}

}  // namespace Jolvo
