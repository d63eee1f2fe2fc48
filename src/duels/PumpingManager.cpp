/*
 * Recomputes the buttons' looks whenever something they depend on changes. Start subscribes to the
 * saves and makes the first pass; a coin change reruns the states, and an upgrade level change
 * also vibrates and refreshes the texts. States holds the rules apart from the scene, and
 * UpdateABPumping feeds it the saved values and applies the result.
 */
#include "duels/PumpingManager.h"

#include "core/saves/Saves.h"

using Modules::Saves::Saves;

namespace Jolvek {

std::vector<int> PumpingManager::States(const std::vector<int>& costs, int coins,
                                        const std::string& bothAdUpgrades, int didUpgradeThisLevel) {
    std::vector<int> states;
    for (int cost : costs)
        states.push_back(cost < 1 || coins < cost ? IButtonUpgrade::STATE_DISABLE
                                                  : IButtonUpgrade::STATE_NORMAL);
    // The bounds check lets the rules ask about buttons 0 and 1 even when there are fewer.
    auto disabled = [&](size_t i) { return i < states.size() && states[i] == IButtonUpgrade::STATE_DISABLE; };
    if (bothAdUpgrades == "offer_both_watch_once") {
        if (didUpgradeThisLevel == 0)
            for (size_t i = 0; i < states.size(); ++i)
                if (disabled(i)) states[i] = IButtonUpgrade::STATE_ADS;
    } else if (bothAdUpgrades == "offer_both_watch_both") {
        // didUpgradeThisLevel works as a mark of the offers taken: 1 for the first button, 2 for
        // the second, 3 for both. With 1, a disabled first button stays disabled while a disabled
        // second one still becomes an offer.
        if (didUpgradeThisLevel != 3)
            for (size_t i = 0; i < 2; ++i)
                if (disabled(i) && int(i) + 1 != didUpgradeThisLevel) states[i] = IButtonUpgrade::STATE_ADS;
    } else if (didUpgradeThisLevel == 0 && (disabled(0) || disabled(1))) {
        // Any other switch text gives a single offer, and only before an upgrade was taken this
        // level. Prices 100 and 200 with 50 coins: both are disabled and the second, dearer one is
        // offered. With 150 coins only the second is disabled, so it is offered again.
        size_t offer = 0;
        if (disabled(0) && disabled(1))
            offer = costs[0] > costs[1] ? 0 : 1;  // the dearer one; equal prices: the second
        else
            offer = disabled(0) ? 0 : 1;
        states[offer] = IButtonUpgrade::STATE_ADS;
    }
    return states;
}

void PumpingManager::UpdateABPumping() {
    std::vector<IButtonUpgrade*> buttons;
    std::vector<int> costs;
    for (const auto& ref : _buttons)
        if (IButtonUpgrade* button = ref.Get()) {
            buttons.push_back(button);
            costs.push_back(button->GetCost());
        }
    const std::vector<int> states =
        States(costs, Saves::SoftCurrency().Value(), Saves::BothAdUpgrades().Value(),
               Saves::DidUpgradeThisLevel().Value());
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (states[i] == IButtonUpgrade::STATE_NORMAL)
            buttons[i]->SetStateNormal();
        else if (states[i] == IButtonUpgrade::STATE_ADS)
            buttons[i]->SetStateAds();
        else
            buttons[i]->SetStateDisable();
    }
}

void PumpingManager::UpdateTexts() {
    for (const auto& ref : _buttons)
        if (IButtonUpgrade* button = ref.Get()) button->UpdateButtonText();
}

void PumpingManager::UpgradeChanged() {
    UpdateABPumping();
    if (VibrationConfig* vibro = _vibroConfig.Get()) vibro->Vibrate();
    UpdateTexts();
}

void PumpingManager::UpgradeHumans(int) {
    UpgradeChanged();
}

void PumpingManager::UpgradeWell(int) {
    UpgradeChanged();
}

void PumpingManager::ChangeLevel(int) {
    Saves::DidUpgradeThisLevel().SetValue(0);
}

void PumpingManager::ChangeSoftCurrency(int) {
    UpdateABPumping();
}

void PumpingManager::Awake() {
    _buttons.clear();
    for (IButtonUpgrade* button : GetComponentsInChildren<IButtonUpgrade>(true))
        _buttons.emplace_back(button);
}

void PumpingManager::OnEnable() {
    UpdateTexts();
}

void PumpingManager::Start() {
    _subscriptions += Saves::LevelUpgradePushForce().OnChanged.Subscribe([this](int v) { UpgradeHumans(v); });
    _subscriptions += Saves::LevelUpgradeWalls().OnChanged.Subscribe([this](int v) { UpgradeWell(v); });
    _subscriptions += Saves::LevelComplete().OnChanged.Subscribe([this](int v) { ChangeLevel(v); });
    _subscriptions += Saves::SoftCurrency().OnChanged.Subscribe([this](int v) { ChangeSoftCurrency(v); });
    UpdateABPumping();
}

void PumpingManager::OnDestroy() {
    _subscriptions.Clear();
}

}  // namespace Jolvek
