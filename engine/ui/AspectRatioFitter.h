#pragma once
// Keeps its rectangle at an aspect ratio (width / height): one side follows
// the other, or the rectangle fits inside or envelops its parent.
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class AspectRatioFitter : public Behaviour {
public:
    enum class AspectMode {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4
    };

    AspectMode GetAspectMode() const { return _mode; }
    void SetAspectMode(AspectMode m) { RectTransform::SetLayoutValue(*this, _mode, m); }
    float AspectRatio() const { return _ratio; }
    void SetAspectRatio(float r) { RectTransform::SetLayoutValue(*this, _ratio, r > 0.001f ? r : 0.001f); }

    void SetLayoutAlongAxis(int axis);

    // What takes part in the layout changes.
    void OnEnable() override { RectTransform::SetLayoutDirty(*this); }
    void OnDisable() override { RectTransform::SetLayoutDirty(*this); }

private:
    AspectMode _mode = AspectMode::None;
    float _ratio = 1.0f;
};

}  // namespace Engine
