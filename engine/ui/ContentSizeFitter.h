#pragma once
// Sizes its own rectangle to what its content needs (the object's minimum or
// preferred layout size), per axis.
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode m) { RectTransform::SetLayoutValue(*this, _fit[0], m); }
    FitMode VerticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode m) { RectTransform::SetLayoutValue(*this, _fit[1], m); }

    void SetLayoutAlongAxis(int axis);

    // What takes part in the layout changes.
    void OnEnable() override { RectTransform::SetLayoutDirty(*this); }
    void OnDisable() override { RectTransform::SetLayoutDirty(*this); }

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
