#pragma once
// The kit's consent manager over the consent platform.
namespace OrvantSDK {

class IConsentManager {
public:
    virtual ~IConsentManager() = default;
    // True once a form was loaded and the platform reports one available.
    virtual bool IsConsentFormAvailable() const = 0;
    // Starts the update (privacy options) form and returns at once.
    virtual void TryShowUpdateConsentForm() = 0;
};

}  // namespace OrvantSDK
