#pragma once
// Sizes its own rectangle to what its content needs (the object's minimum or
// preferred layout size), per axis.
#include "engine/scene/Behaviour.h"

namespace Engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode m) { _fit[0] = m; }
    FitMode VerticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode m) { _fit[1] = m; }

    void SetLayoutAlongAxis(int axis);

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
