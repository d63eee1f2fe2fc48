#pragma once
// The gym's interface: its own panels (indexed by PanelLocation); the panel
// last opened is the current one.
#include <vector>

#include "core/ui/IDataProvider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gym/PanelLocation.h"

class UILocation : public Engine::Behaviour {
public:
    // Set in the scene; an entry may be empty.
    std::vector<Engine::Ref<Engine::GameObject>> _canvasPanels;

    // The panel becomes the current one; when data is given, every data consumer
    // on the panel's object receives it; then it is activated. Earlier panels stay as they are.
    void OpenPanel(PanelLocation panel, const Modules::UI::IDataProvider* data = nullptr);
    // Deactivates the current panel.
    void CloseLastPanel();

private:
    Engine::Ref<Engine::GameObject> _curentPanel;
};
