/*
 * Resizes the object's own rectangle along one axis to its minimum or preferred layout size, and
 * leaves it alone when that axis is unconstrained or the transform is no RectTransform.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::SetLayoutAlongAxis(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt || _fit[axis] == FitMode::Unconstrained) return;
    float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis(axis), size);
}

}  // namespace Engine
