#pragma once
// The gym's hireable assistant (the component on its object). So far it takes
// a hire request: the player's tap on the assistant, or the hire panel's
// button, asks for a hire; granting it (free the first time, later for a
// rewarded video) and the assistant's work come with the assistant itself.
#include "engine/scene/Behaviour.h"

class AuPair : public Engine::Behaviour {
public:
    // Asks for a hire: marks a request pending.
    void OnBuyAuPairAds() { _isAds = true; }
    // A hire request is pending.
    bool IsAds() const { return _isAds; }

private:
    bool _isAds = false;
};
