#pragma once
// A target with an anchored position that tweens can move (rect transforms).
#include "engine/math/Vector2.h"

namespace Engine {

class IAnchoredPositionTweenTarget {
public:
    virtual ~IAnchoredPositionTweenTarget() = default;
    virtual Vector2 TweenAnchoredPosition() const = 0;
    virtual void SetTweenAnchoredPosition(const Vector2& position) = 0;
};

}  // namespace Engine
