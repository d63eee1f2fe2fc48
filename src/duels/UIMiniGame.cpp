/*
 * Turns a scene index into a panel, shows it and remembers it. Closing acts on the remembered
 * panel alone, so a caller closes one panel before opening the next.
 */
#include "duels/UIMiniGame.h"

#include "core/ui/IDataConsumer.h"
#include "engine/core/Log.h"

void UIMiniGame::OpenPanel(MiniGameScene panelLocation, const Modules::UI::IDataProvider* dataProvider) {
    const int index = int(panelLocation);
    if (index < 0 || size_t(index) >= _canvasPanels.size() || !_canvasPanels[size_t(index)]) {
        Engine::Log::Errorf("The arena scene has no panel {}.", index);
        return;
    }
    _curentPanel = _canvasPanels[size_t(index)];
    // The data goes in before activation.
    if (dataProvider)
        if (auto* consumer = _curentPanel->GetComponent<Modules::UI::IDataConsumer>())
            consumer->SetData(*dataProvider);
    _curentPanel->SetActive(true);
}

void UIMiniGame::CloseLastPanel() {
    if (Engine::GameObject* panel = _curentPanel.Get()) panel->SetActive(false);
}
