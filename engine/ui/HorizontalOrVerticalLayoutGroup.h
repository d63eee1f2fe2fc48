#pragma once
// Children in a row (horizontal) or a column (vertical), Spacing apart. With
// ChildControlWidth/Height the group sets the children's sizes from their
// layout sizes (minimum, preferred, then flexible share of the surplus);
// otherwise it only places them (off by default). ChildForceExpand (on by
// default) counts every child as flexible, so the surplus is shared out.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float s) { RectTransform::SetLayoutValue(*this, _spacing, s); }
    bool ChildForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool v) { RectTransform::SetLayoutValue(*this, _forceExpand[0], v); }
    bool ChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool v) { RectTransform::SetLayoutValue(*this, _forceExpand[1], v); }
    bool ChildControlWidth() const { return _controlSize[0]; }
    void SetChildControlWidth(bool v) { RectTransform::SetLayoutValue(*this, _controlSize[0], v); }
    bool ChildControlHeight() const { return _controlSize[1]; }
    void SetChildControlHeight(bool v) { RectTransform::SetLayoutValue(*this, _controlSize[1], v); }
    bool ReverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool v) { RectTransform::SetLayoutValue(*this, _reverse, v); }

    void SetLayoutAlongAxis(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    float TotalMin(int axis) const override { return Totals(axis).min; }
    float TotalPreferred(int axis) const override { return Totals(axis).preferred; }
    float TotalFlexible(int axis) const override { return Totals(axis).flexible; }

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes ChildSizes(RectTransform& child, int axis) const;
    Sizes Totals(int axis) const;
    std::vector<RectTransform*> OrderedChildren() const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _forceExpand[2] = {true, true};
    bool _controlSize[2] = {false, false};
    bool _reverse = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine
