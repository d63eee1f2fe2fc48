#pragma once
// Places the active children of its object (those not ignoring layout) inside
// its rectangle minus the padding; children are anchored to the upper-left
// corner. The layout runs for every live canvas that changed (see
// LayoutRebuilder); a group also reports the size its children need.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset p) { RectTransform::SetLayoutValue(*this, _padding, p); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a) { RectTransform::SetLayoutValue(*this, _childAlignment, a); }

    // Sets the children's positions (and sizes, where the group controls them) along an axis.
    virtual void SetLayoutAlongAxis(int axis) = 0;

    float MinWidth() const override { return TotalMin(0); }
    float PreferredWidth() const override { return TotalPreferred(0); }
    float FlexibleWidth() const override { return TotalFlexible(0); }
    float MinHeight() const override { return TotalMin(1); }
    float PreferredHeight() const override { return TotalPreferred(1); }
    float FlexibleHeight() const override { return TotalFlexible(1); }

    std::vector<RectTransform*> RectChildren() const;

    // What takes part in the layout changes.
    void OnEnable() override { RectTransform::SetLayoutDirty(*this); }
    void OnDisable() override { RectTransform::SetLayoutDirty(*this); }

protected:
    virtual float TotalMin(int axis) const = 0;
    virtual float TotalPreferred(int axis) const = 0;
    virtual float TotalFlexible(int axis) const = 0;
    RectTransform* OwnRect() const { return dynamic_cast<RectTransform*>(&GetTransform()); }
    float AlignmentOnAxis(int axis) const;
    // The start of content of a size (padding excluded) aligned by ChildAlignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
