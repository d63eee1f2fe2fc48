/*
 * Finds a graphic's rectangle and canvas, and decides whether a screen point hits it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

// Null when the object has a plain transform; Raycast then reports no hit.
RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = GetRectTransform();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint)) return false;
    // The walk starts at the graphic's own object, so a mask there clips it too. Disabled masks
    // are ignored, and one enabled mask that misses the point is enough to reject it.
    for (const Transform* t = rt; t; t = t->Parent()) {
        for (auto* mask : t->GetGameObject().GetComponents<RectMask2D>()) {
            auto* mrt = dynamic_cast<RectTransform*>(const_cast<Transform*>(t));
            if (mask->IsActiveAndEnabled() && mrt &&
                !RectTransformUtility::RectangleContainsScreenPoint(*mrt, screenPoint))
                return false;
        }
    }
    return CanvasGroup::AllowsRaycasts(GetGameObject());
}

}  // namespace Engine
