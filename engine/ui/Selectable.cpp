/*
 * Combines the control's own flag, its active state and its canvas groups into one answer; presses
 * count only while that holds, but a release clears them regardless.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic.Get() : GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
}

}  // namespace Engine
