/*
 * Sells one saved level for coins or for a video. Derived classes supply the level and the prices;
 * both ways of paying end in LevelUp, which raises the level, records it, reports it and plays the
 * effects. Nothing here refreshes the labels or the look after a purchase: UpdateButtonText and
 * the SetState methods have to be called for that.
 */
#include "duels/UpgradeButtonBase.h"

#include <climits>
#include <cstdint>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/device/StringFormat.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

namespace Jolvek {

// For start 60, step 50 and level 3 this gives 60 + 50 x 2 = 160. At very high levels the result
// stops at INT_MAX instead of wrapping to a negative price.
int UpgradeButtonBase::Price(int start, int step, int level) {
    const int64_t price = int64_t(start) + int64_t(step) * (int64_t(level) - 1);
    if (price > INT_MAX) return INT_MAX;
    if (price < INT_MIN) return INT_MIN;
    return int(price);
}

const GameSettings* UpgradeButtonBase::Settings() {
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    return manager ? manager->GameSettings() : nullptr;
}

int UpgradeButtonBase::GetCost() const {
    return GetCost(Level().Value());
}

int UpgradeButtonBase::GetCost(int sourceLevel) const {
    const GameSettings* settings = Settings();
    if (!settings) return 0;
    return Price(StartCost(*settings), CostStep(*settings), sourceLevel);
}

void UpgradeButtonBase::ShowState(int state, bool tutorial,
                                  const std::vector<Engine::Ref<Engine::GameObject>>& shown, bool clickable) {
    // All looks go off before the chosen one comes on, so an object listed in two looks still ends
    // up active.
    for (const auto* list : {&_stateNormal, &_upgradeTutorial, &_stateAds, &_stateDisable})
        for (const auto& go : *list)
            if (go) go->SetActive(false);
    if (tutorial)
        for (const auto& go : _upgradeTutorial)
            if (go) go->SetActive(true);
    for (const auto& go : shown)
        if (go) go->SetActive(true);
    if (_button) _button->SetInteractable(clickable);
    _state = state;
}

void UpgradeButtonBase::SetStateNormal() {
    ShowState(STATE_NORMAL, true, _stateNormal, true);
}

void UpgradeButtonBase::SetStateAds() {
    ShowState(STATE_ADS, true, _stateAds, false);  // the video look carries its own AdsButton
}

void UpgradeButtonBase::SetStateDisable() {
    ShowState(STATE_DISABLE, false, _stateDisable, false);
}

void UpgradeButtonBase::UpdateButtonText() {
    const std::string cost = std::to_string(GetCost());
    for (const auto& label : _cost)
        if (label) label->SetText(cost);
    const std::string level =
        Engine::StringFormat::Format(_levelLocalized.ToString(), std::to_string(Level().Value()));
    for (const auto& label : _numLevel)
        if (label) label->SetText(level);
}

void UpgradeButtonBase::ReportBadPrice(int level, int cost) const {
    if (!Settings())
        Engine::Log::Errorf("{}: no game settings in the scene; the coin upgrade is refused",
                            GetGameObject().Name());
    else
        Engine::Log::Errorf(
            "{}: the price of the level after {} is {}: the prices in Settings/GameSettings "
            "must be positive; the coin upgrade is refused",
            GetGameObject().Name(), level, cost);
}

bool UpgradeButtonBase::DoUpgrade() {
    const int level = Level().Value();
    const int cost = GetCost(level);
    // GetCost gives 0 without settings, so that case is refused here too.
    if (cost < 1) {
        if (!_reportedBadPrice) ReportBadPrice(level, cost);
        _reportedBadPrice = true;
        return false;
    }
    if (Saves::SoftCurrency().Value() < cost) return false;
    Saves::SoftCurrency().Add(-cost);
    LevelUp("coins");
    return true;
}

void UpgradeButtonBase::DoUpgradeAds() {
    auto& did = Saves::DidUpgradeThisLevel();
    // The first video stores this button's own code; a further one in the same level stores 3,
    // whichever button it comes from.
    did.SetValue(did.Value() != 0 ? 3 : AdsCode());
    LevelUp("ads");
}

void UpgradeButtonBase::LevelUp(const char* pay) {
    Level().Add(1);
    Saves::UpgradeMostRecent().SetValue(Saves::LevelComplete().Value());
    // The level is read after the raise, so analytics gets the new level.
    if (auto* analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventUpgrade(SkillName(), pay, Level().Value());
    PlayFx();
}

void UpgradeButtonBase::PlayFx() {
    // Without the main effect the frame effect does not play either.
    if (!_fx) return;
    for (const auto& fx : {_fx, _fxFrame}) {
        if (!fx) continue;
        fx->GetGameObject().SetActive(true);
        fx->Play();
    }
}

void UpgradeButtonBase::Start() {
    BaseButton::Start();
    if (_button) {
        _button->OnClick().AddListener(*this, [this] { DoUpgrade(); });
        // Applies a state that was set before the button was there to take it.
        _button->SetInteractable(_state == STATE_NORMAL);
    }
}

void UpgradeButtonBase::OnEnable() {
    for (const auto& fx : {_fx, _fxFrame})
        if (fx) fx->Stop();
}

}  // namespace Jolvek
