#pragma once
// The triangles of each simple shape, one unit across and centred on the
// origin. A vertex's w is its cap side for capsules (+1 upper, -1 lower, 0
// none): a capsule is the sphere's halves pulled apart along y.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/anim/Primitive.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine::Render {

struct PrimitiveGeometry {
    std::vector<Vector4> vertices;
    std::vector<std::array<uint16_t, 3>> triangles;

    static const PrimitiveGeometry& Of(PrimitiveType type);
    // A vertex placed in a shape `size` across (capsule caps stay round).
    static Vector3 Place(const Vector4& vertex, PrimitiveType type, const Vector3& size);
};

}  // namespace Engine::Render
