#pragma once
// The keep button of the keep panel: after a rewarded video
// ("received_new_skin", or none with the developer switch) the tried skin is
// unlocked and stays worn; the lower button turns into "Continue" a second
// later and the keep panel moves on by itself.
#include "core/ui/ButtonClickHandler.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timers.h"

class TryNewSkinBuy;
class TrySkinBuyRefuse;

class TrySkinBuyReceiveButton : public ButtonClickHandler {
public:
    static constexpr const char* PLACEMENT = "received_new_skin";
    static constexpr float CONTINUE_DELAY = 1.0f;

    Engine::Ref<Engine::Animator> _skinGirl;  // optional
    Engine::Ref<TryNewSkinBuy> _trySkinNew;
    Engine::Ref<TrySkinBuyRefuse> _refuseButton;

    void OnEnable() override;
    void ClickHandler() override;

private:
    void Grant();

    Engine::TimerHandle _showContinue;
};
