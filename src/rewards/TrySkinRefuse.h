#pragma once
// The skip button of the try panel: no skin is tried, the game goes on from
// the start screen.
#include "core/ui/ButtonClickHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class TrySkinRefuse : public ButtonClickHandler {
public:
    Engine::Ref<Engine::GameObject> _panelTryNewSkin;

    void ClickHandler() override;
};
