/*
 * Binds the button's click to the virtual ClickHandler once, and calls StartAdditional even when
 * no button is set.
 */
#include "core/ui/ButtonClickHandler.h"

void ButtonClickHandler::Start() {
    if (Engine::Button* button = _button.Get())
        button->OnClick().AddListener(*this, [this] { ClickHandler(); });
    StartAdditional();
}
