/*
 * Registers the handler for its command kind in Awake, then filters each incoming command in
 * OnInteraction before performing the action at once or through a timer.
 */
#include "effects/GameCommandHandler.h"

#include "effects/GameCommandReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"

void GameCommandHandler::Awake() {
    auto* receiver = GetComponent<GameCommandReceiver>();
    if (!receiver) {
        Engine::Log::Errorf("GameCommandHandler {}: no GameCommandReceiver on its object",
                            GetGameObject().Name());
        return;
    }
    receiver->Register(interactionType, *this);
}

void GameCommandHandler::OnInteraction() {
    if (isOneShot && isTriggered) return;
    isTriggered = true;
    const float now = Engine::Time::GameTime();
    if (coolDown > 0.0f) {
        // startTime begins at 0, so a cool-down of 5 also rejects commands during the first 5
        // seconds of game time.
        if (!(now > startTime + coolDown)) return;
        // Accepted at 10 with a delay of 2 and a cool-down of 5, this stores 12, and the next
        // command passes only after 17.
        startTime = now + startDelay;
    }
    // Without a cool-down, a repeatable handler schedules a separate action for each command, even
    // while earlier ones are pending.
    if (startDelay > 0.0f) {
        Engine::TimerOptions options;
        options.name = "GameCommandHandler.PerformInteraction";
        options.scene = GetGameObject().GetScene();
        options.owner = this;
        Engine::Timers::After(
            startDelay, [this] { PerformInteraction(); }, std::move(options));
        return;
    }
    PerformInteraction();
}
