#pragma once
// Hands _amount energy to the arena's energy pool.
#include "devtools/AddAmountDebug.h"
#include "gym/LocationEvents.h"

class AddEnergyDebug : public AddAmountDebug {
public:
    void OnClick() override { LocationEvents::OnDebugUpdateEnergy.Invoke(_amount); }
};
