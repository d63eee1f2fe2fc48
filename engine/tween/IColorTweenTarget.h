#pragma once
// A target whose colour tweens can drive (interface images and text labels
// implement it by forwarding to their own colour).
#include "engine/math/Color.h"

namespace Engine {

class IColorTweenTarget {
public:
    virtual ~IColorTweenTarget() = default;
    virtual Color TweenColor() const = 0;
    virtual void SetTweenColor(const Color& color) = 0;
};

}  // namespace Engine
