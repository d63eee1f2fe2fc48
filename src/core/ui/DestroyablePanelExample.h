#pragma once
// A sample panel that is destroyed after it hides; Destroy itself does nothing.
#include "core/ui/PanelExample.h"

namespace UIExample {

class DestroyablePanelExample : public PanelExample, public Modules::UI::IDestroyable {
public:
    void Destroy() override {}
};

}  // namespace UIExample
