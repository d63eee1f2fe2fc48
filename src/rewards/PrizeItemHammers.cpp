/*
 * Draws the hammer chest's cost, unrounded, and on opening adds the _cost that Show stored to the
 * hard currency.
 */
#include "rewards/PrizeItemHammers.h"

#include "core/saves/Saves.h"
#include "engine/core/Random.h"

namespace Trosmel {

int PrizeItemHammers::DrawCost() const {
    return Engine::Random::Shared().Range(int(_rangeHammer.x), int(_rangeHammer.y));
}

void PrizeItemHammers::UnlockWitoutApplay() {
    SetOpened();
    Trigger(_animatorRoot, "Open");
    Modules::Saves::Saves::HardCurrency().Add(_cost);
}

}  // namespace Trosmel
