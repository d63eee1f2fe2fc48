#pragma once
// What a collider describes to the physics world: a primitive in the collider's
// local space (unscaled; the world applies the object's scale).
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Convex };
    Kind kind = Kind::Box;
    Vector3 size = Vector3::One();  // box: full size
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule: end to end, caps included
    int direction = 1;              // capsule axis: 0 x, 1 y, 2 z
    std::vector<Vector3> points;    // convex hull points (local)
};

}  // namespace Engine
