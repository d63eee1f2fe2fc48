#pragma once
// The keep panel's lower button: "No, thanks" (the tried skin is given back)
// until the skin was kept, then "Continue"; either closes the keep panel.
#include "core/ui/ButtonClickHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class TrySkinBuyRefuse : public ButtonClickHandler {
public:
    Engine::Ref<Engine::GameObject> _goTextNoThanks;
    Engine::Ref<Engine::GameObject> _goTextContinue;
    bool isRejected = true;

    // The no-thanks caption.
    void Show();
    // Object and both captions hidden.
    void Hide();
    // The continue caption.
    void ShowContinue();

    void ClickHandler() override;
};
