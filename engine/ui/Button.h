#pragma once
// A button: a click (pointer down and up over it without a drag in between)
// raises OnClick while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& OnClick() { return _onClick; }
    // Clicks it from code (nothing when not interactable).
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UIEvent<> _onClick;
};

}  // namespace Engine
