#pragma once
// Binds the privacy popup's texts in the kit's service locator (only the
// first call takes effect; a later one gets the locator's duplicate warning).
#include <memory>

#include "kit/consent/PrivacyPolicyTexts.h"
#include "kit/core/Configuration.h"

namespace OrvantSDK {

class PrivacyPolicyExtensions {
public:
    static void SetPrivacyPolicyTexts(Configuration& configuration,
                                      std::shared_ptr<PrivacyPolicyTexts> texts);
};

}  // namespace OrvantSDK
