/*
 * Supplies the arithmetic shared by layout groups: which children take part, where aligned content
 * starts, and how a position becomes anchors and an anchored position. Groups pass positions as
 * distances from the upper-left corner with y downwards; SetChildAlongAxis converts them to the
 * upward y of rect transforms.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : GetTransform().Children())
        if (auto* r = dynamic_cast<RectTransform*>(t); r && LayoutUtility::TakesPartInLayout(*r))
            out.push_back(r);
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The value counts row by row in threes: 5 is column 2 and row 1, giving 1.0 across and 0.5
    // down.
    int a = int(_childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* own = OwnRect();
    float required =
        requiredSpaceWithoutPadding + float(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    float available = own ? own->GetRect().Size()[axis] : 0.0f;
    // Negative when the content is too large; centred content then overflows both sides equally.
    float surplus = available - required;
    return float(axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    Vector2 aMin = child.AnchorMin(), aMax = child.AnchorMax();
    aMin[axis] = aMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchorMin(aMin);
    child.SetAnchorMax(aMax);
    Vector2 p = child.AnchoredPosition();
    float size = child.SizeDelta()[axis];
    // The anchored position refers to the pivot: pos 20, size 50 and pivot 0.5 give 45 across or
    // -45 down.
    p[axis] = axis == 0 ? pos + size * child.Pivot()[axis] : -pos - size * (1.0f - child.Pivot()[axis]);
    child.SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 aMin = child.AnchorMin(), aMax = child.AnchorMax();
    aMin[axis] = aMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchorMin(aMin);
    child.SetAnchorMax(aMax);
    Vector2 sd = child.SizeDelta();
    sd[axis] = size;
    child.SetSizeDelta(sd);
    Vector2 p = child.AnchoredPosition();
    // Uses the new size, so the pivot offset matches the size delta just written.
    p[axis] = axis == 0 ? pos + size * child.Pivot()[axis] : -pos - size * (1.0f - child.Pivot()[axis]);
    child.SetAnchoredPosition(p);
}

}  // namespace Engine
