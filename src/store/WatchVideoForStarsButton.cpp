/*
 * Fills its label from the amount field and keeps the granting of coins apart from the click, in a
 * method of its own.
 */
#include "store/WatchVideoForStarsButton.h"

#include <string>

#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "store/StoreEvents.h"

namespace Modules::Store {

void WatchVideoForStarsButton::OnEnable() {
    // Written only here, so an amount changed while the button is showing appears at the next
    // enabling; 50 reads "+50".
    if (_text) _text->SetText("+" + std::to_string(_softCurrencyAmount));
}

void WatchVideoForStarsButton::OnClicked() {
    Engine::Log::Warning("WatchVideoForStarsButton: coins for a video are not offered here");
}

void WatchVideoForStarsButton::Success() {
    Modules::Saves::Saves::SoftCurrency().Add(_softCurrencyAmount);
    StoreEvents::OnRewardedComplete.Invoke();
}

}  // namespace Modules::Store
