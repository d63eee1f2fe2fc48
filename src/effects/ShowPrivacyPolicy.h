#pragma once
// Waits until the privacy policy counts as accepted: the saved
// "PrivacyPolicy" is 1, the kit's consent ("OrvantGDPR") is answered with 1,
// or the kit has finished starting (it starts only after its consent step).
// Nothing writes "PrivacyPolicy" itself, so the last two keep a list from
// waiting forever.
#include "effects/ISequence.h"

class ShowPrivacyPolicy : public ISequence {
public:
    static constexpr const char* KIT_CONSENT_KEY = "OrvantGDPR";

    void Init() override {}
    Engine::Routine Do() override;
    static bool Accepted();
};
