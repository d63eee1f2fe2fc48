/*
 * Derives an image's preferred size, native size and drawn area from its sprite's rectangle, with
 * fallbacks for a missing sprite or rect transform.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool Image::HasBorder() const {
    if (!_sprite || (_type != Type::Sliced && _type != Type::Tiled)) return false;
    Vector4 b = _sprite->Border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!_sprite || !rt) return;
    Vector2 size = _sprite->GetRect().Size();
    // Anchors must meet first, or the size delta would add to the stretched span.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

Rect Image::DrawingRect() const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return Rect{};
    Rect r = rt->GetRect();
    if (!_preserveAspect || !_sprite || _sprite->GetRect().Height() <= 0 || r.Height() <= 0) return r;
    float spriteRatio = _sprite->GetRect().Width() / _sprite->GetRect().Height();
    float rectRatio = r.Width() / r.Height();
    Vector2 size = r.Size();
    // The tighter side limits the picture: a 200x100 sprite in a 300x300 rectangle becomes
    // 300x150.
    if (spriteRatio > rectRatio)
        size.y = size.x / spriteRatio;
    else
        size.x = size.y * spriteRatio;
    Rect out(Vector2::Zero(), size);
    out.SetCenter(r.Center());
    return out;
}

float Image::PreferredWidth() const {
    // Zero is an opinion, unlike the negative default of ILayoutElement.
    return _sprite ? _sprite->GetRect().Width() : 0.0f;
}
float Image::PreferredHeight() const {
    return _sprite ? _sprite->GetRect().Height() : 0.0f;
}

}  // namespace Engine
