#pragma once
// The kit's consent manager over the consent platform (absent when the game
// uses none): what the ad mediation asks before its start-up and what the
// settings screen calls.
namespace OrvantSDK {

class IConsentManager {
public:
    virtual ~IConsentManager() = default;
    // The platform holds a consent that the player may change (obtained or still required).
    virtual bool IsUserConsentMutable() const = 0;
    // True once a form was loaded and the platform reports one available.
    virtual bool IsConsentFormAvailable() const = 0;
    // Starts the update (privacy options) form and returns at once.
    virtual void TryShowUpdateConsentForm() = 0;
};

}  // namespace OrvantSDK
