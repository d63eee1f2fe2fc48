#pragma once
// The base of the cheat buttons that add an amount (_amount, set in the scene) to something.
#include "devtools/DebugButton.h"

class AddAmountDebug : public DebugButton {
public:
    int _amount = 0;
};
