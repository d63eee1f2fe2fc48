/*
 * Converts the unsafe strip from screen pixels into the rectangle's own units, then applies it as
 * a position shift followed by a size cut.
 */
#include "core/util/SafeAreaSizeOffset.h"

#include "engine/core/Screen.h"

void SafeAreaSizeOffset::Start() {
    Engine::RectTransform* rt = _rt.Get();
    if (!rt) return;
    const float h = float(Engine::Screen::Height());
    if (h <= 0.0f) return;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const float k = rt->GetRect().Height() / h;
    float c;
    float direction;
    if (_side == ScreenSide::Top) {
        c = k * (h - safe.Height() - safe.Y());
        direction = -1.0f;
    } else if (_side == ScreenSide::Bottom) {
        c = k * safe.Y();
        direction = 1.0f;
    } else {
        return;
    }
    Engine::Vector2 p = rt->AnchoredPosition();
    // Half the cut: with a centred pivot, the edge away from the strip stays where it was.
    rt->SetAnchoredPosition(Engine::Vector2(p.x, p.y + direction * c / 2.0f));
    Engine::Vector2 size = rt->SizeDelta();
    rt->SetSizeDelta(Engine::Vector2(size.x, size.y - c));
}
