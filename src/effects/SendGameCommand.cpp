/*
 * Passes a command through the one-shot and cool-down gates to a receiver and a sound, each of
 * them optional.
 */
#include "effects/SendGameCommand.h"

#include "effects/SimpleTransformer.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void SendGameCommand::Reset() {
    interactiveObject = GetComponent<GameCommandReceiver>();
}

void SendGameCommand::Send() {
    if (oneShot && isTriggered) return;
    const float now = Engine::Time::GameTime();
    if (now - lastSendTime < coolDown) return;
    // Recorded before the receiver runs, so a handler that calls Send again meets the updated
    // gates.
    isTriggered = true;
    lastSendTime = now;
    if (auto* receiver = interactiveObject.Get()) receiver->Receive(interactionType);
    if (auto* audio = onSendAudio.Get()) audio->PlayDelayed(audioDelay);
}

void SendGameCommand::Exit() {
    if (auto* mover = GetComponent<SimpleTransformer>()) mover->activate = false;
    // lastSendTime is kept, so a re-armed sender still waits out its cool-down.
    isTriggered = false;
}
