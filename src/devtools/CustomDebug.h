#pragma once
// The remote-switch override panel: drop-downs and buttons that write the
// saved switches the remote configuration normally sets (they take effect
// where the game next reads them, most at the next game-scene start), skip the
// gym tutorial, unlock the store, open the prize and rate-us panels and raise
// the gym's time cheats. While enabled, its label shows the arena rating
// points and follows their changes.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace Jolvek {

class CustomDebug : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Dropdown> _dropdownBeamFail;
    Engine::Ref<Engine::Dropdown> _dropdownPeriodGift;
    Engine::Ref<Engine::Dropdown> _dropdownPeriodShowBoss;
    Engine::Ref<Engine::Dropdown> _dropdownEndBoss;
    Engine::Ref<Engine::Dropdown> _dropdownBuildingAds;
    Engine::Ref<Engine::Text> _textRaiting;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Drop-downs: the chosen index names the saved text (an index outside the list is ignored).
    void SetBeamCanFailLvl6(int index);
    void SetPeriodGift(int index);
    void SetPeriodShowBoss(int index);
    void SetFinishEndBoss(int index);
    void SetBuildingAds(int index);

    void SetAdsPlacementDefault();
    void SetAdsPlacementBeforeWin();
    void SetAdsPlacementAfterWin();
    void SetAdsPlacementBossFreeWin();
    void SetAdsPlacementBossAdsWin();
    void SetAnimOld();
    void SetAnimNew();
    void SetAutogenerateOn();
    void SetAutogenerateOff();
    void SetFinishUpgrades(std::string value);
    void SkipTutorial();
    void OpenAllItemsInStore();
    void OpenPrizePanel();
    void OpenRateUsPanel();
    void ChangeTimeTraining();
    void ChangeTimeAssistance();

private:
    void RefreshDropdowns();
    void ShowRating(int points);
    Engine::Subscription _rating;
};

}  // namespace Jolvek
