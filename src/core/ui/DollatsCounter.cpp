/*
 * Follows the saved dollars from Start on, so text and _dollarPosition must be set before the
 * first frame for the first write and the remembered scale.
 */
#include "core/ui/DollatsCounter.h"

#include "core/saves/Saves.h"

void DollatsCounter::UpdateDollarsText(int value) {
    Write(value, true, _maxDiamondFormat);
}

void DollatsCounter::Start() {
    Follow(Modules::Saves::Saves::DollarCurrency(), [this](int value) { UpdateDollarsText(value); });
}
