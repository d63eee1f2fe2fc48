#pragma once
// A picture cut from a texture: its rectangle in texture pixels, its pivot
// (fraction of the rectangle), pixels per unit and the border of a sliced
// picture (left, bottom, right, top in pixels). Images share sprites through
// SpritePtr; two images show the same picture when they hold the same pointer.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::string name, const Rect& rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});

    const std::string& Name() const { return _name; }
    const Rect& GetRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vector4 Border() const { return _border; }

private:
    std::string _name;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100.0f;
    Vector4 _border;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
