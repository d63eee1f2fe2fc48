#pragma once
// A chest's open button: the first opening of the screen is free, later ones
// ask for a rewarded video of the screen's current placement first. An
// opened chest shows its checker instead of the button.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "rewards/RewardedAdsAbilityControl.h"

namespace Trosmel {

class BasePrizeItem;

class SuitcaseRewardedButton : public Engine::Behaviour {
public:
    Engine::Ref<BasePrizeItem> suitcaseItem;
    Engine::Ref<Engine::GameObject> _checker;
    Engine::Ref<Engine::GameObject> _buttonAds;
    Engine::Ref<RewardedAdsAbilityControl> _rewardedAdsAbilityControl;

    void Init(std::function<std::string()> getPlacement, std::function<int()> getIteration,
              std::function<void(BasePrizeItem&)> clickHandler);
    void OnClickAds();
    void OnClickOpen();
    void SetDeactiveState();
    // Bound in the screen's data: copies the button's own image into a child,
    // and 0.1 s later turns the copy into the button's backing "back" (first
    // sibling, anchored at the bottom) and makes the own image transparent.
    void DoPotOutImageToInto();

    void OnEnable() override;
    void Update() override;

private:
    Engine::Routine PutOutImage(Engine::Ref<Engine::Image> source, Engine::Ref<Engine::Image> copy);

    std::function<std::string()> _getPlacement;
    std::function<int()> _getIteration;
    Engine::Event<BasePrizeItem&> _onClicked;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Trosmel
