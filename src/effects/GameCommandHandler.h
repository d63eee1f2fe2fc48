#pragma once
// A scenery component that performs its action on the one command kind it is
// authored with. When created it registers with the GameCommandReceiver on its
// own object. A command is accepted unless the handler is one-shot and has
// been triggered, and (with a cool-down) only when more than `coolDown`
// seconds have passed since the last accepted command was performed (the
// start delay counts into that window). The triggered flag is set before the
// cool-down test, so a one-shot handler that hears its command inside the
// cool-down is used up without performing.
#include "effects/GameCommandType.h"
#include "engine/scene/Behaviour.h"

class GameCommandHandler : public Engine::Behaviour {
public:
    GameCommandType interactionType = GameCommandType::None;
    bool isOneShot = false;
    float coolDown = 0.0f;    // seconds
    float startDelay = 0.0f;  // seconds from the accepted command to the action
    bool isTriggered = false;
    float startTime = 0.0f;  // game time at which the last accepted action was due

    virtual void PerformInteraction() = 0;
    virtual void OnInteraction();

    void Awake() override;
};
