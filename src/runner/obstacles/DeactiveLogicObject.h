#pragma once
// Switches the treadmill and the food treadmill among its parents off when
// the character enters its trigger.
#include "runner/obstacles/TreadmillSwitch.h"

class DeactiveLogicObject : public TreadmillSwitch {
protected:
    void Switch(Treadmill* belt, TreadmillEats* food) override {
        if (belt) belt->Deactive();
        if (food) food->Deactive();
    }
};
