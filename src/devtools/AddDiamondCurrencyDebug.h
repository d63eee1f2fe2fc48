/*
 * Each click credits the saved diamond balance through the button handling in DebugButton.
 */
#pragma once
// Adds _amount diamonds.
#include "core/saves/Saves.h"
#include "devtools/AddAmountDebug.h"

class AddDiamondCurrencyDebug : public AddAmountDebug {
public:
    void OnClick() override { Modules::Saves::Saves::DiamondCurrency().Add(_amount); }
};
