/*
 * Builds one set of popup texts in Awake and passes it to the kit's configuration, so the
 * localized fields must be filled before the object first becomes active.
 */
#include "services/PrivacyPolicyLocalizer.h"

#include <memory>

#include "kit/consent/PrivacyPolicyExtensions.h"
#include "kit/core/Orvant.h"

namespace Jolvo {

void PrivacyPolicyLocalizer::Awake() {
    // The argument order differs from the field order, with the default-to-TCF text last.
    auto texts = std::make_shared<OrvantSDK::PrivacyPolicyTexts>(
        _header.ToString(), _descriptionDefault.ToString(), _descriptionTcf.ToString(),
        _privacyPolicyLink.ToString(), _termsOfUseLink.ToString(), _accept.ToString(),
        _descriptionDefaultToTcf.ToString());
    OrvantSDK::PrivacyPolicyExtensions::SetPrivacyPolicyTexts(OrvantSDK::Orvant::Configuration(), texts);
}

}  // namespace Jolvo
