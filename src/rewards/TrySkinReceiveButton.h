#pragma once
// The try button of the try panel: after a rewarded video ("try_new_skin", or
// none with the developer switch) the offered skin is worn for one level (the
// skin worn before is kept in Saves.SelectedTrySkinItem) and the level starts.
#include <vector>

#include "core/ui/ButtonClickHandler.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timers.h"

class TrySkinLogic;
class RewardedAdsAbilityControl;

class TrySkinReceiveButton : public ButtonClickHandler {
public:
    static constexpr const char* PLACEMENT = "try_new_skin";

    float _timeClose = 1.3f;
    Engine::Ref<TrySkinLogic> _tryGunLogic;
    Engine::Ref<Engine::Animator> _skinReceiveGift;                          // optional
    std::vector<Engine::Ref<RewardedAdsAbilityControl>> _disableAdCheckers;  // optional

    void ClickHandler() override;

private:
    void Grant();

    Engine::TimerHandle _close;
};
