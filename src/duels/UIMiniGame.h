#pragma once
// The arena scene's panel switcher (a scene component): its panels are
// indexed by MiniGameScene; opening one makes it the current one, hands it the
// payload when it has a consumer, and activates it.
#include <vector>

#include "core/ui/IDataProvider.h"
#include "duels/MiniGameScene.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class UIMiniGame : public Engine::Behaviour {
public:
    // Set in the scene.
    std::vector<Engine::Ref<Engine::GameObject>> _canvasPanels;

    // A panel index outside the list is logged and opens nothing.
    void OpenPanel(MiniGameScene panelLocation, const Modules::UI::IDataProvider* dataProvider);
    void CloseLastPanel();
    Engine::GameObject* CurentPanel() const { return _curentPanel.Get(); }

private:
    Engine::Ref<Engine::GameObject> _curentPanel;
};
