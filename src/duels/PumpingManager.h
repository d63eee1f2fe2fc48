#pragma once
// The start panel's keeper of the upgrade buttons' states: a button is
// disabled while the coins do not cover its price, else normal; then, by the
// remote switch Saves.BothAdUpgrades and the video upgrades already taken this
// level (Saves.DidUpgradeThisLevel), disabled buttons may become video offers.
// It follows the two levels, the levels won and the coins.
#include <string>
#include <vector>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "duels/IButtonUpgrade.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Jolvek {

class PumpingManager : public Engine::Behaviour {
public:
    SettingsAssetRef<VibrationConfig> _vibroConfig;  // optional
    // The upgrade buttons among the children, in child order (push force, then walls).
    std::vector<Engine::Ref<IButtonUpgrade>> _buttons;

    // The states (IButtonUpgrade::STATE_...) for the buttons' prices, the
    // coins, the switch's text and Saves.DidUpgradeThisLevel. A price below 1
    // counts as not covered.
    static std::vector<int> States(const std::vector<int>& costs, int coins,
                                   const std::string& bothAdUpgrades, int didUpgradeThisLevel);

    // Applies States to the buttons.
    void UpdateABPumping();
    void UpgradeHumans(int level);
    void UpgradeWell(int level);
    void ChangeLevel(int levelComplete);
    void ChangeSoftCurrency(int coins);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpgradeChanged();
    void UpdateTexts();
    Engine::Subscriptions _subscriptions;
};

}  // namespace Jolvek
