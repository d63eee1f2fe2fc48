#pragma once
// The kit's consent manager over the consent platform (absent when the game
// uses none). What callers may rely on:
// - IsConsentFormAvailable is false until a form has been loaded at least once;
// - TryShowUpdateConsentForm never blocks, and calls while a request runs are ignored;
// - ShowInitialConsentForm ends only after the player closed the form, or at once
//   when no form is required or none could be loaded.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace OrvantSDK {

class IConsentManager {
public:
    virtual ~IConsentManager() = default;
    // Raised when the update (privacy options) form closes.
    virtual Engine::Event<>& OnConsentStatusUpdate() = 0;
    // The version of the ad platform plugin that carries the consent platform.
    virtual std::string PluginVersion() const = 0;
    // The platform's status is Required.
    virtual bool IsUserConsentRequired() const = 0;
    // The platform holds a consent that the player may change (obtained or still required).
    virtual bool IsUserConsentMutable() const = 0;
    // True once a form was loaded and the platform reports one available.
    virtual bool IsConsentFormAvailable() const = 0;
    // The consent information update (timed routine).
    virtual Engine::Routine Initialize() = 0;
    virtual Engine::Routine LoadConsentForm() = 0;
    virtual Engine::Routine ShowInitialConsentForm() = 0;
    // Starts the update (privacy options) form and returns at once.
    virtual void TryShowUpdateConsentForm() = 0;
    // Resets the platform's stored consent: the next start asks again.
    virtual void ResetConsentStatus() = 0;
};

}  // namespace OrvantSDK
