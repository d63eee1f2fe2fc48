/*
 * Maps screen points into a rect's local space, tests them against its rectangle, and averages two
 * opposite world corners to get the centre.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

Vector2 RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint) {
    rect.Sync();
    // The point is given the rect's own world z, so depth adds nothing to the local result.
    Vector3 local = rect.InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, rect.Position().z));
    return Vector2(local.x, local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint) {
    return rect.GetRect().Contains(ScreenPointToLocalPointInRectangle(rect, screenPoint));
}

Vector2 RectTransformUtility::WorldCenter(RectTransform& rect) {
    auto c = rect.GetWorldCorners();
    return Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
}

}  // namespace Engine
