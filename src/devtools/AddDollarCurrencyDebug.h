#pragma once
// Adds _amount dollars, to the wallet and to the dollars earned in all.
#include "core/saves/Saves.h"
#include "devtools/AddAmountDebug.h"

class AddDollarCurrencyDebug : public AddAmountDebug {
public:
    void OnClick() override {
        Modules::Saves::Saves::DollarCurrency().Add(_amount);
        Modules::Saves::Saves::DollarCurrencyFull().Add(_amount);
    }
};
