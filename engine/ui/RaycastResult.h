#pragma once
// One hit of the UI ray cast: the graphic's object and its place in the draw order.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortingOrder = 0;  // of its root canvas
    int depth = 0;         // draw order within all canvases (higher is on top)
    Vector2 screenPosition;

    bool IsValid() const { return bool(gameObject); }
};

}  // namespace Engine
