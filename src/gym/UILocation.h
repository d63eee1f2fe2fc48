#pragma once
// The gym's interface: its own panels (indexed by PanelLocation). So far the
// opening and closing of a panel; the panel last opened is the current one.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gym/PanelLocation.h"

class UILocation : public Engine::Behaviour {
public:
    // Set in the scene; an entry may be empty.
    std::vector<Engine::Ref<Engine::GameObject>> _canvasPanels;

    // The panel becomes the current one and is activated; earlier panels stay as they are.
    void OpenPanel(PanelLocation panel);
    // Deactivates the current panel.
    void CloseLastPanel();

private:
    Engine::Ref<Engine::GameObject> _curentPanel;
};
