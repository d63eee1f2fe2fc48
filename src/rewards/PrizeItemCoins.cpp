/*
 * Draws the coin chest's cost and, on opening, adds the _cost that Show stored to the soft
 * currency.
 */
#include "rewards/PrizeItemCoins.h"

#include "core/saves/Saves.h"
#include "engine/core/Random.h"

namespace Trosmel {

int PrizeItemCoins::DrawCost() const {
    // Integer division drops the last digit: 449 gives 44, then 440.
    return Engine::Random::Shared().Range(int(_rangeCoin.x), int(_rangeCoin.y)) / 10 * 10;
}

void PrizeItemCoins::UnlockWitoutApplay() {
    SetOpened();
    if (VibrationConfig* vibration = _vibrationConfig.Get()) vibration->Vibrate();
    Trigger(_animatorRoot, "Open");
    Modules::Saves::Saves::SoftCurrency().Add(_cost);
}

}  // namespace Trosmel
