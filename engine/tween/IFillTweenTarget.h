#pragma once
// A target with a fill amount (0 to 1) that tweens can drive (filled images).
namespace Engine {

class IFillTweenTarget {
public:
    virtual ~IFillTweenTarget() = default;
    virtual float TweenFillAmount() const = 0;
    virtual void SetTweenFillAmount(float amount) = 0;
};

}  // namespace Engine
