/*
 * Works out how much room a row or column of children needs and then places them in the group's
 * rectangle. Both parts take a child's minimum, preferred and flexible size from ChildSizes, so
 * the reported totals and the placement rest on the same numbers. Along the axis on which children
 * follow one another the sizes add up; on the other axis the largest counts. SetLayoutAlongAxis
 * reads the group's current size, so whatever resizes the group has to run earlier for that axis.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace Engine {

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::OrderedChildren() const {
    auto children = RectChildren();
    if (_reverse) std::reverse(children.begin(), children.end());
    return children;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child,
                                                                                   int axis) const {
    Sizes s;
    if (_controlSize[axis]) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // The child keeps its own size, so minimum and preferred are equal and shrinking the group
        // has no effect on it.
        s.min = s.preferred = child.SizeDelta()[axis];
        s.flexible = 0;
    }
    if (_forceExpand[axis]) s.flexible = Mathf::Max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    float padding = float(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    // True on the cross axis: axis 1 for a row, axis 0 for a column.
    bool alongOtherAxis = _vertical ^ (axis == 1);
    Sizes total{padding, padding, 0};
    auto children = RectChildren();
    for (RectTransform* child : children) {
        Sizes c = ChildSizes(*child, axis);
        if (alongOtherAxis) {
            total.min = Mathf::Max(c.min + padding, total.min);
            total.preferred = Mathf::Max(c.preferred + padding, total.preferred);
            total.flexible = Mathf::Max(c.flexible, total.flexible);
        } else {
            total.min += c.min + _spacing;
            total.preferred += c.preferred + _spacing;
            total.flexible += c.flexible;
        }
    }
    // Each child added a trailing gap, so one is taken back: three children of 10 with spacing 5
    // give 45 - 5 = 40. Without children nothing was added.
    if (!alongOtherAxis && !children.empty()) {
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    total.preferred = Mathf::Max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlongAxis(int axis) {
    RectTransform* own = OwnRect();
    if (!own) return;
    float size = own->GetRect().Size()[axis];
    bool alongOtherAxis = _vertical ^ (axis == 1);
    float padding = float(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    auto children = OrderedChildren();
    float alignment = AlignmentOnAxis(axis);
    if (alongOtherAxis) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            Sizes c = ChildSizes(*child, axis);
            // A child that isn't flexible stops at its preferred size; a flexible one fills the
            // inner space.
            float required = Mathf::Clamp(inner, c.min, c.flexible > 0 ? size : c.preferred);
            float start = GetStartOffset(axis, required);
            if (_controlSize[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    Sizes total = Totals(axis);
    float pos = float(axis == 0 ? _padding.left : _padding.top);
    float flexibleMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the whole block is aligned. GetStartOffset adds the
        // padding itself, hence the subtraction.
        if (total.flexible == 0)
            pos = GetStartOffset(axis, total.preferred - padding);
        else
            flexibleMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // Between the two totals, children shrink by one common fraction: minimum 100, preferred 300
    // and size 200 give 0.5. Equal totals would divide by zero.
    if (total.min != total.preferred)
        minMaxLerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        Sizes c = ChildSizes(*child, axis);
        float childSize = c.min + (c.preferred - c.min) * minMaxLerp + c.flexible * flexibleMultiplier;
        if (_controlSize[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the size of an uncontrolled child, which may be smaller.
        pos += childSize + _spacing;
    }
}

}  // namespace Engine
