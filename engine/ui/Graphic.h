#pragma once
// Something drawn on a canvas (an image, a text label): a colour, and whether
// pointers hit it (ray-cast target). Only graphics are hit by the UI ray cast.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/IColorTweenTarget.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, public IColorTweenTarget {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    Color TweenColor() const override { return GetColor(); }
    void SetTweenColor(const Color& c) override { SetColor(c); }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas among the object and its parents.
    Canvas* GetCanvas() const;
    // Whether a screen point hits this graphic: inside its rectangle, inside every
    // rect mask above it, and no canvas group above it stops ray casts.
    bool Raycast(Vector2 screenPoint) const;

    // What takes part in the layout changes.
    void OnEnable() override { RectTransform::SetLayoutDirty(*this); }
    void OnDisable() override { RectTransform::SetLayoutDirty(*this); }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace Engine
