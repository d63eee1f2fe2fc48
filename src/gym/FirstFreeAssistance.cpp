/*
 * OnEnable draws the badge from the saved count and subscribes only while that count is 0 or less.
 * The first positive count redraws the badge and ends the subscription.
 */
#include "gym/FirstFreeAssistance.h"

#include "core/saves/Saves.h"

using Modules::Saves::Saves;

void FirstFreeAssistance::OnEnable() {
    const int hires = Saves::BuyAssistance().Value();
    if (hires <= 0)
        _buyAssistance =
            Saves::BuyAssistance().OnChanged.Subscribe([this](int n) { OnChangeBuyAssistance(n); });
    UpdateVisualState(IsFree(hires));
}

void FirstFreeAssistance::OnDisable() {
    // The handler captures this, so it must not outlive the enabled period.
    _buyAssistance.Unsubscribe();
}

void FirstFreeAssistance::OnChangeBuyAssistance(int purchasedAssistanceTimes) {
    UpdateVisualState(IsFree(purchasedAssistanceTimes));
    if (purchasedAssistanceTimes > 0) _buyAssistance.Unsubscribe();
}

void FirstFreeAssistance::UpdateVisualState(bool isFree) {
    if (Engine::GameObject* free = _free.Get()) free->SetActive(isFree);
    // The two looks are always set to opposite states; an unset reference is skipped.
    if (Engine::GameObject* regular = _regular.Get()) regular->SetActive(!isFree);
}
