/*
 * Follows the saved hammers from Awake on, so text and _hammerPosition must already be set when
 * the counter is created.
 */
#include "core/ui/HammersCounter.h"

#include "core/saves/Saves.h"

void HammersCounter::UpdateHammersText(int value) {
    Write(value, _isHammerFormat, _maxHammerFormat);
}

void HammersCounter::Awake() {
    Follow(Modules::Saves::Saves::HardCurrency(), [this](int value) { UpdateHammersText(value); });
}
