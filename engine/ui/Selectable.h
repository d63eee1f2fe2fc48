#pragma once
// The base of controls the player presses (buttons, toggles, sliders,
// drop-downs). A control is interactable when its own flag is on, every live
// canvas group above it allows interaction, and it is live (enabled on an
// active object).
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool IsInteractable() const;
    // The graphic that shows the control's state (the object's own graphic unless set).
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
    // Held down by a pointer that has not been released.
    bool IsPressed() const { return _pressed && IsInteractable(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override { _pressed = false; }

private:
    bool _interactable = true;
    bool _pressed = false;
    Ref<Graphic> _targetGraphic;
};

}  // namespace Engine
