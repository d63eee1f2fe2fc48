/*
 * The inherited button click credits the saved coin balance with the scene's amount.
 */
#pragma once
// Adds _amount coins.
#include "core/saves/Saves.h"
#include "devtools/AddAmountDebug.h"

class AddSoftCurrencyDebug : public AddAmountDebug {
public:
    void OnClick() override { Modules::Saves::Saves::SoftCurrency().Add(_amount); }
};
