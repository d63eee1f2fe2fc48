/*
 * Builds shared sprites from a texture rectangle, pivot and border; a pixels-per-unit value of
 * zero or less becomes 100, keeping it positive.
 */
#include "engine/ui/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::string name, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    auto s = std::make_shared<Sprite>();
    s->_name = std::move(name);
    s->_rect = rect;
    s->_pivot = pivot;
    s->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->_border = border;
    return s;
}

}  // namespace Engine
