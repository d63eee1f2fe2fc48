#pragma once
// The kit's consent platform (absent when the game uses none): what the ad
// mediation asks before its start-up.
namespace OrvantSDK {

class IConsentManager {
public:
    virtual ~IConsentManager() = default;
    // The platform holds a consent that the player may change (obtained or still required).
    virtual bool IsUserConsentMutable() const = 0;
};

}  // namespace OrvantSDK
