#pragma once
// A sprite drawn in its rectangle: simple, sliced (nine-patch), tiled or
// filled (a share of it, by a fill method and origin; progress bars and gauges).
#include "engine/tween/IFillTweenTarget.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Image : public Graphic, public ILayoutElement, public IFillTweenTarget {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial
    // methods start at BottomLeft/Bottom 0 and go round.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { RectTransform::SetLayoutValue(*this, _sprite, std::move(sprite)); }
    Type ImageType() const { return _type; }
    void SetImageType(Type t) { RectTransform::SetLayoutValue(*this, _type, t); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }
    // 0..1 (clamped).
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    float TweenFillAmount() const override { return FillAmount(); }
    void SetTweenFillAmount(float amount) override { SetFillAmount(amount); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { RectTransform::SetLayoutValue(*this, _preserveAspect, v); }
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool v) { _fillCenter = v; }
    // Sliced or tiled and the sprite has a border.
    bool HasBorder() const;

    // Sizes the rectangle to the sprite's rectangle (in canvas units).
    void SetNativeSize();
    // Where the picture is drawn inside the rectangle (local space): the whole
    // rectangle, or with PreserveAspect the largest centred part of the sprite's aspect.
    Rect DrawingRect() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    SpritePtr _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
    bool _fillCenter = true;
};

}  // namespace Engine
