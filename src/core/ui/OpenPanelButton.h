#pragma once
// A sample button target opening a sample panel.
#include "core/ui/PanelExample.h"
#include "core/ui/UI.h"

namespace UIExample {

class OpenPanelButton : public Engine::Behaviour {
public:
    EnumExample _id = EnumExample::A;
    void OpenPanel() {
        if (auto* ui = Modules::UI::UI::Instance()) ui->Open(int(_id), nullptr);
    }
};

}  // namespace UIExample
