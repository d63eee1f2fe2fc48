/*
 * A click goes straight to the saved hammer balance, with _amount passed on unchanged.
 */
#pragma once
// Adds _amount hammers.
#include "core/saves/Saves.h"
#include "devtools/AddAmountDebug.h"

class AddHardCurrencyDebug : public AddAmountDebug {
public:
    void OnClick() override { Modules::Saves::Saves::HardCurrency().Add(_amount); }
};
