#pragma once
// A button target that opens a panel by id.
#include "core/ui/PanelId.h"
#include "engine/scene/Behaviour.h"

namespace Trosmel {

class OpenPanelById : public Engine::Behaviour {
public:
    Modules::UI::PanelId _id = Modules::UI::PanelId::StartPanel;
    // Bound to a button's click in the scene.
    void OnClick();
};

}  // namespace Trosmel
