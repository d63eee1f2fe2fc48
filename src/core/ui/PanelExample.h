#pragma once
// Sample panels showing how a panel is written: ids from EnumExample.
#include "core/ui/IDestroyable.h"
#include "core/ui/IPanel.h"
#include "engine/scene/Behaviour.h"

namespace UIExample {

enum class EnumExample { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7 };

class PanelExample : public Engine::Behaviour, public Modules::UI::IPanel {
public:
    EnumExample _id = EnumExample::A;
    int Id() const override { return int(_id); }
    Engine::Routine Show() override;
    Engine::Routine Hide() override;
    Engine::GameObject& PanelObject() const override { return GetGameObject(); }
};

}  // namespace UIExample
