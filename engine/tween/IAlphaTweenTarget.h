#pragma once
// A target with an alpha of its own that tweens can fade (canvas groups).
namespace Engine {

class IAlphaTweenTarget {
public:
    virtual ~IAlphaTweenTarget() = default;
    virtual float TweenAlpha() const = 0;
    virtual void SetTweenAlpha(float alpha) = 0;
};

}  // namespace Engine
