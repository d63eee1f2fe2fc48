/*
 * Follows the saved coins from Start on; _useFormatting and the threshold are read at each write,
 * so later changes apply to the next value.
 */
#include "core/ui/CoinsCounter.h"

#include "core/saves/Saves.h"

void CoinsCounter::UpdateCoinsText(int value) {
    Write(value, _useFormatting, _maxCoinsFormat);
}

void CoinsCounter::Start() {
    Follow(Modules::Saves::Saves::SoftCurrency(), [this](int value) { UpdateCoinsText(value); });
}
