#pragma once
// Overrides the sizes the layout sees for its object (a negative value keeps
// what the object's other components say), or takes the object out of its
// parent's layout.
#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool v) { RectTransform::SetLayoutValue(*this, _ignoreLayout, v); }
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float v) { RectTransform::SetLayoutValue(*this, _minWidth, v); }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float v) { RectTransform::SetLayoutValue(*this, _minHeight, v); }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float v) { RectTransform::SetLayoutValue(*this, _preferredWidth, v); }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float v) { RectTransform::SetLayoutValue(*this, _preferredHeight, v); }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float v) { RectTransform::SetLayoutValue(*this, _flexibleWidth, v); }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float v) { RectTransform::SetLayoutValue(*this, _flexibleHeight, v); }
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int v) { RectTransform::SetLayoutValue(*this, _layoutPriority, v); }

    // What takes part in the layout changes.
    void OnEnable() override { RectTransform::SetLayoutDirty(*this); }
    void OnDisable() override { RectTransform::SetLayoutDirty(*this); }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1, _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
    int _layoutPriority = 1;
};

}  // namespace Engine
