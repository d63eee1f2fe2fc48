#pragma once
// The start panel's full-screen tap area: a touch that began after the input
// block (0.3 s after the panel is shown or the gym closes) starts the level on
// release, or at the touch itself when the instant-start switch is on, once
// the character's animation controller is ready.
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

class StartGameLogic;

class TapToPlayStartGame : public Engine::Behaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
public:
    Engine::Ref<StartGameLogic> _startGameLogic;
    bool isClick = false;
    bool isBlock = false;
    float _durationTime = 0.3f;
    float _time = 0.0f;

    void BlockInput();
    // Tests stand in for the character's readiness (nullopt: ask the game manager).
    static void SetCharacterReadyForTesting(std::optional<bool> ready) { s_readyOverride = ready; }

    void Start() override;
    void OnEnable() override { BlockInput(); }
    void Update() override;
    void OnDestroy() override { _closeMeta.Unsubscribe(); }
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    static bool CharacterReady();
    void TapToPlay();
    Engine::Subscription _closeMeta;
    static inline std::optional<bool> s_readyOverride;
};
