#pragma once
// Opens a panel of the UI stack without data, then waits one frame.
#include "core/ui/PanelId.h"
#include "effects/ISequence.h"

class OpenPanel : public ISequence {
public:
    Modules::UI::PanelId _panelId = Modules::UI::PanelId::WinPanel;

    void Init() override {}
    Engine::Routine Do() override;
};
