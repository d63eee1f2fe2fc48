#include "gym/UILocation.h"

#include "engine/core/Log.h"

void UILocation::OpenPanel(PanelLocation panel) {
    const size_t index = size_t(panel);
    Engine::GameObject* target = index < _canvasPanels.size() ? _canvasPanels[index].Get() : nullptr;
    if (!target) {
        Engine::Log::Warningf("UILocation: no panel {} in the gym", int(panel));
        return;
    }
    _curentPanel = target;
    target->SetActive(true);
}

void UILocation::CloseLastPanel() {
    if (Engine::GameObject* panel = _curentPanel.Get()) panel->SetActive(false);
}
