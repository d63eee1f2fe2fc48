/*
 * Binds the popup's texts in the kit's locator; PrivacyPolicyController resolves them in Awake, so
 * later calls leave an existing popup unchanged.
 */
#include "kit/consent/PrivacyPolicyExtensions.h"

#include "kit/core/Orvant.h"

namespace OrvantSDK {

void PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Configuration&,
                                                    std::shared_ptr<PrivacyPolicyTexts> texts) {
    Orvant::ServiceLocator().Bind<PrivacyPolicyTexts>().FromInstance(std::move(texts));
}

}  // namespace OrvantSDK
