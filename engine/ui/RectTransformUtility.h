#pragma once
// Conversions between screen points and rect transforms. Screen-space canvases
// have world coordinates in screen pixels, so these work in the plane z = 0.
#include "engine/math/Vector2.h"

namespace Engine {

class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rect transform's local space (relative to its pivot).
    static Vector2 ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint);
    // Minimum edges inside, maximum edges outside.
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint);
    // The centre of the rectangle in screen pixels.
    static Vector2 WorldCenter(RectTransform& rect);
};

}  // namespace Engine
