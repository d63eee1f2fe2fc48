#pragma once
// The minimum, preferred and flexible sizes of an object as its live layout
// components (ILayoutElement) report them; 0 when none has an opinion. The
// preferred size is never below the minimum.
#include "engine/ui/RectTransform.h"

namespace Engine {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
    // Whether the object takes part in its parent's layout (active, not ignoring layout).
    static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace Engine
