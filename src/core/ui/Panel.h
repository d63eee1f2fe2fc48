#pragma once
// The plain panel: Show activates its object, Hide deactivates it, each finishing in its first step.
#include "core/ui/IPanel.h"
#include "core/ui/PanelId.h"
#include "engine/scene/Behaviour.h"

namespace Modules::UI {

class Panel : public Engine::Behaviour, public IPanel {
public:
    int Id() const override { return int(_id); }
    void SetId(PanelId id) { _id = id; }
    Engine::Routine Show() override;
    Engine::Routine Hide() override;
    Engine::GameObject& PanelObject() const override { return GetGameObject(); }

protected:
    PanelId _id = PanelId::Loading;
};

}  // namespace Modules::UI
