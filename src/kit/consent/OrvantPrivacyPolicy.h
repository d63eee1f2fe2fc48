#pragma once
// What the game's settings screen calls of the kit's privacy and consent
// services; each call does nothing, or answers false, while its service is not
// bound in the kit's service locator.
namespace OrvantSDK {

class OrvantPrivacyPolicy {
public:
    static bool IsConsentFormAvailable();
    static void ShowUpdateConsentForm();
    // Resets the consent platform's stored consent (not the popup's acceptance).
    static void ResetConsentFormStatus();
    static void ShowPrivacyPolicy();
    static void ShowTermsOfUse();
};

}  // namespace OrvantSDK
