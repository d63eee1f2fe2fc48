#pragma once
// The arena scene's event hub (a scene component with static events): the
// finish camera starts the duel (OnFightJolvekGame), the duel reports the
// opponent's defeat (OnEndMiniGame) or the player's (OnLoseGame), and the hub
// opens the win or the lose screen through the scene's panel switcher.
// OnStartMiniGame is never raised. Every handler of the static events is
// dropped when the hub is destroyed with its scene, so nothing of an arena
// scene outlives it.
#include "duels/UIMiniGame.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class MiniGameEvents : public Engine::Behaviour {
public:
    static inline Engine::Event<> OnStartMiniGame;
    static inline Engine::Event<> OnEndMiniGame;
    static inline Engine::Event<> OnFightJolvekGame;
    static inline Engine::Event<> OnLoseGame;

    // Set in the scene.
    Engine::Ref<UIMiniGame> _uiMiniGame;

    // Drops every handler of the static events.
    static void ResetStatics();

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Subscriptions _subscriptions;
};
