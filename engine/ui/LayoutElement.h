#pragma once
// Overrides the sizes the layout sees for its object (a negative value keeps
// what the object's other components say), or takes the object out of its
// parent's layout.
#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool v) { _ignoreLayout = v; }
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float v) { _minWidth = v; }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float v) { _minHeight = v; }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float v) { _preferredWidth = v; }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float v) { _preferredHeight = v; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float v) { _flexibleWidth = v; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float v) { _flexibleHeight = v; }
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int v) { _layoutPriority = v; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1, _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
    int _layoutPriority = 1;
};

}  // namespace Engine
