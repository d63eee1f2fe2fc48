#pragma once
// Adds _amount arena rating points.
#include "core/saves/Saves.h"
#include "devtools/AddAmountDebug.h"

class AddUnaccountedPointsDebug : public AddAmountDebug {
public:
    void OnClick() override { Modules::Saves::Saves::UnaccountedPoints().Add(_amount); }
};
