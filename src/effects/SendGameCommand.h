#pragma once
// Sends its command kind to its receiver: nothing while a one-shot sender is
// triggered (Exit re-arms it), nothing within `coolDown` seconds of the last
// send (game time; the first send comes at least `coolDown` after the start),
// and each send plays its sound after `audioDelay` seconds when it has one.
#include "effects/GameCommandReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SendGameCommand : public Engine::Behaviour {
public:
    GameCommandType interactionType = GameCommandType::None;
    Engine::Ref<GameCommandReceiver> interactiveObject;
    bool oneShot = false;
    float coolDown = 1.0f;
    Engine::Ref<Engine::AudioSource> onSendAudio;
    float audioDelay = 0.0f;
    float lastSendTime = 0.0f;
    bool isTriggered = false;

    // The authoring default: the receiver on the same object.
    virtual void Reset();
    void Send();
    // Stops the SimpleTransformer on this object and re-arms the sender.
    void Exit();
};
