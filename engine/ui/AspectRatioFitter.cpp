/*
 * Sizes a RectTransform so that its width divided by its height equals `_ratio`, deriving one side
 * from the other or both from the parent's rect.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

// Axis 0 is horizontal and 1 vertical; a mode ignores the axis it does not drive. Without a
// RectTransform nothing happens.
void AspectRatioFitter::SetLayoutAlongAxis(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt) return;
    Rect r = rt->GetRect();
    switch (_mode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            if (axis == 1) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.Width() / _ratio);
            return;
        case AspectMode::HeightControlsWidth:
            if (axis == 0)
                rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.Height() * _ratio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            if (axis != 0) return;  // both sides at once
            RectTransform* parent = rt->ParentRect();
            if (!parent) return;
            Vector2 ps = parent->GetRect().Size();
            Vector2 size(ps.x, ps.x / _ratio);
            bool tooTall = size.y > ps.y;
            // In a 200 by 100 parent with ratio 1, the width-based size is 200 by 200, too tall:
            // fitting switches to 100 by 100, enveloping keeps it.
            if ((_mode == AspectMode::FitInParent) == tooTall) size = Vector2(ps.y * _ratio, ps.y);
            rt->SetAnchorMin(Vector2::Zero());
            rt->SetAnchorMax(Vector2::One());
            rt->SetAnchoredPosition(Vector2::Zero());
            // With anchors stretched over the parent, the delta is the difference from its size.
            rt->SetSizeDelta(size - ps);
            return;
        }
    }
}

}  // namespace Engine
