/*
 * Opens gym panels by index and remembers the last one, so closing needs no argument.
 */
#include "gym/UILocation.h"

#include "core/ui/IDataConsumer.h"
#include "engine/core/Log.h"

void UILocation::OpenPanel(PanelLocation panel, const Modules::UI::IDataProvider* data) {
    const size_t index = size_t(panel);
    // A negative value becomes a huge size_t, so this check covers both ends.
    Engine::GameObject* target = index < _canvasPanels.size() ? _canvasPanels[index].Get() : nullptr;
    if (!target) {
        Engine::Log::Warningf("UILocation: no panel {} in the gym", int(panel));
        return;
    }
    _curentPanel = target;
    // Consumers get the data first, so it is there on activation.
    if (data)
        for (Modules::UI::IDataConsumer* consumer : target->GetComponents<Modules::UI::IDataConsumer>())
            consumer->SetData(*data);
    target->SetActive(true);
}

void UILocation::CloseLastPanel() {
    if (Engine::GameObject* panel = _curentPanel.Get()) panel->SetActive(false);
}
