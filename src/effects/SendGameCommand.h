#pragma once
// Sends its command type to its receiver: once for a one-shot sender until it
// is re-armed by Exit, and never again before its cool-down has passed.
#include "effects/GameCommandReceiver.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SendGameCommand : public Engine::Behaviour {
public:
    GameCommandType interactionType = GameCommandType::Activate;
    Engine::Ref<GameCommandReceiver> interactiveObject;
    bool oneShot = false;
    float coolDown = 0.5f;
    bool isTriggered = false;
    float lastSendTime = -1.0e9f;

    void Send();
    // Stops the mover on this object and re-arms the sender.
    void Exit();
};
