/*
 * Draws one administration row: LevelView switches between the price and the maximum label,
 * ValueView fills the texts and progress bar, and CheckAfford enables and colours the purchase by
 * the dollars held. The figures come from the derived rows' overrides, and an empty widget
 * reference is skipped.
 */
#include "gym/UpgradePanelRow.h"

#include "engine/device/StringFormat.h"
#include "engine/math/Mathf.h"
#include "gym/GameHandleMeta.h"

void UpgradePanelRow::ExtraSteps(bool money) {
    (void)money;
    // Set whichever way the upgrade was paid for, so the argument is ignored.
    if (GameHandleMeta* meta = GameHandleMeta::Instance()) meta->SetIsUpgrade(true);
}

void UpgradePanelRow::LevelView(int priceLevel) {
    if (Engine::Text* label = _lvlUpgradeText.Get())
        label->SetText(Engine::StringFormat::Format(_localizedLevel.ToString(), priceLevel));
    const bool max = IsMax();
    if (Engine::Text* money = _moneyBuy.Get()) {
        money->GetGameObject().SetActive(!max);
        if (!max) money->SetText(std::to_string(GetCost()));
    }
    if (Engine::GameObject* label = _moneyMax.Get()) label->SetActive(max);
    ShowButton(_adsBtn, !max);
    ShowButton(_buyBtn, !max);
}

void UpgradePanelRow::ValueView() {
    if (Engine::Text* step = _progressPercent.Get())
        step->SetText(Engine::StringFormat::Format(_localizedProgress.ToString(), StepText()));
    if (Engine::Text* current = _progressCurrentPercent.Get()) current->SetText(CurrentText());
    if (Engine::Image* bar = _slicedFilledImage.Get())
        bar->SetFillAmount(Engine::Mathf::InverseLerp(BarFrom(), BarTo(), float(GetUpgrade())));
}

void UpgradePanelRow::CheckAfford(int dollars) {
    // Holding exactly the cost is enough.
    const bool covered = dollars >= GetCost();
    if (Engine::Button* buy = _buyBtn.Get()) buy->SetInteractable(covered);
    const Engine::Color colour = covered ? _moneyBuyColorNormal : _moneyBuyColorInsufficient;
    if (Engine::Text* money = _moneyBuy.Get()) money->SetColor(colour);
    if (Engine::Image* icon = _dollarIcon.Get()) icon->SetColor(colour);
}
