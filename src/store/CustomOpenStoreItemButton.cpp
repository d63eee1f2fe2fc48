/*
 * Replaces the base button's choice of price and winner with the cheapest item, while reusing its
 * shuffle, landing check and purchase. The shuffled order decides only the highlighting and ties
 * between equal prices.
 */
#include "store/CustomOpenStoreItemButton.h"

#include <algorithm>

#include "core/saves/Saves.h"
#include "engine/scene/Wait.h"
#include "services/EventsAnalytics.h"
#include "store/StoreController.h"

namespace Modules::Store {

int CustomOpenStoreItemButton::ShownPrice(const StoreController::ItemList& locked) {
    // The list must not be empty, since the result is dereferenced unchecked; UpdateInfo() returns
    // before calling this when nothing is locked.
    auto cheapest = std::min_element(locked.begin(), locked.end(),
                                     [](const auto& a, const auto& b) { return a->Price() < b->Price(); });
    minPrice = (*cheapest)->Price();
    return minPrice;
}

std::shared_ptr<const IItemSettings> CustomOpenStoreItemButton::GetGiftStoreItem() const {
    if (!_storeController) return nullptr;
    auto locked = _storeController->GetLockedStoreItems();
    return locked.empty() ? nullptr : locked.front();
}

Engine::Routine CustomOpenStoreItemButton::SelectStoreItem(Candidates items) {
    float pause = FIRST_PAUSE;
    float step = DECREASE_PAUSE_STEP;
    Candidates shuffled = Shuffled(std::move(items));
    for (const auto& item : shuffled) {
        if (!item) continue;
        item->HighLight(pause);
        co_await Engine::WaitForSeconds(pause);
        pause -= step;
        step *= 0.5f;
    }
    Engine::Ref<IStoreItem> winner;
    for (const auto& item : shuffled)
        if (item && item->Settings() && (!winner || item->Settings()->Price() < winner->Settings()->Price()))
            winner = item;
    if (winner) {
        // With two candidates the pauses are 0.5 and 0.4, then 0.35 for the winner.
        winner->HighLight(pause);
        co_await Engine::WaitForSeconds(pause);
    }
    // Tested before Land(), because the purchase unlocks the winner and the same test would then
    // fail.
    if (CanLand(winner)) {
        if (VibrationConfig* vibration = _vibrationConfig.Get()) vibration->Vibrate();
        if (auto* analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventChangeSkin();
    }
    Land(winner);
    ClearRoulette();
}

}  // namespace Modules::Store
