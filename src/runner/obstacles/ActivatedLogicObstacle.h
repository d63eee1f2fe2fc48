#pragma once
// Switches the treadmill and the food treadmill among its parents on when
// the character enters its trigger.
#include "runner/obstacles/TreadmillSwitch.h"

class ActivatedLogicObstacle : public TreadmillSwitch {
protected:
    void Switch(Treadmill* belt, TreadmillEats* food) override {
        if (belt) belt->Activate();
        if (food) food->Activate();
    }
};
