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

    void OnEnable() override;
    void Update() override;

private:
    std::function<std::string()> _getPlacement;
    std::function<int()> _getIteration;
    Engine::Event<BasePrizeItem&> _onClicked;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Trosmel
