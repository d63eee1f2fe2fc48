/*
 * Scales the pixels missing from the safe area to the reference height and lowers the anchored
 * position by them.
 */
#include "core/util/TopOffsetSafeArea.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Jolvek {

void TopOffsetSafeArea::Start() {
    const float h = float(Engine::Screen::Height());
    const float s = Engine::Screen::SafeArea().Height();
    if (h <= 0.0f || s >= h) return;
    auto* rt = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (!rt) return;
    Engine::Vector2 p = rt->AnchoredPosition();
    // With h 2400 and s 2280 this is 0.8 * 120 = 96 units down.
    rt->SetAnchoredPosition(Engine::Vector2(p.x, p.y - DEFAULT_SREEN_HEIGHT / h * (h - s)));
}

}  // namespace Jolvek
