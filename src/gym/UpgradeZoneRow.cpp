/*
 * Draws an upgrade row that stands at its zone and fires its pop-up animation. A changed price
 * level rewrites the level and cost and picks the buttons, a changed effect level rewrites the
 * step and current value, and a changed dollar balance swaps the dollar and video buttons. Labels,
 * buttons and the animator may be unset and are then skipped.
 */
#include "gym/UpgradeZoneRow.h"

#include "core/saves/Saves.h"
#include "engine/device/StringFormat.h"
#include "rewards/AddRewardedDolllarsButton.h"

using Modules::Saves::Saves;

namespace {

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

std::string UpgradeZoneRow::FormatMoney(double d) {
    return AddRewardedDolllarsButton::FormatMoney(d);
}

void UpgradeZoneRow::SetState(const char* state) {
    // A repeated state fires no second trigger. A new one is recorded even without an animator.
    if (_currentState == state) return;
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(state);
    _currentState = state;
}

void UpgradeZoneRow::LevelView(int priceLevel) {
    SetText(_lvlUpgradeText, Engine::StringFormat::Format(_lvlLocalized.ToString(), priceLevel));
    const bool max = IsMax();
    if (Engine::Text* money = _moneyBuy.Get()) money->GetGameObject().SetActive(!max);
    if (max) {
        ShowButton(_adsBtn, false);
        ShowButton(_buyBtn, false);
        ShowButton(_buyBtnInactive, false);
        return;
    }
    const int cost = GetCost();
    const std::string text = cost < PLAIN_BELOW ? std::to_string(cost) : FormatMoney(double(cost));
    SetText(_moneyBuy, text);
    SetText(_moneyBuyNotEnough, text);
    // A new price can put the row out of reach with the dollars unchanged, so the buttons are
    // chosen again.
    CheckAfford(Saves::DollarCurrency().Value());
}

void UpgradeZoneRow::ValueView() {
    const std::string step = Engine::StringFormat::Format(_valueLocalized.ToString(), Step());
    for (const auto* label : {&_progressPercent, &_progressPercentNotEnough, &_progressPercentADS})
        SetText(*label, step);
    const int value = CurrentValue();
    SetText(_progressCurrentPercent,
            value < PLAIN_BELOW ? std::to_string(value) : FormatMoney(double(value)));
}

void UpgradeZoneRow::CheckAfford(int dollars) {
    // LevelView has hidden the buttons at the maximum; a dollar change must not bring one back.
    if (IsMax()) return;
    const bool covered = dollars >= GetCost();
    ShowButton(_buyBtn, covered);
    ShowButton(_adsBtn, !covered);
    ShowButton(_buyBtnInactive, false);
}
