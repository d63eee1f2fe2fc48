#pragma once
// The not-responding test button: its click does nothing.
#include "devtools/DebugButton.h"

class GenerateAnrDebugButton : public DebugButton {
public:
    void OnClick() override {}
};
