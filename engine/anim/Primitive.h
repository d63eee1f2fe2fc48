#pragma once
// The simple shapes a mesh may stand for: a mesh named after one of them
// ("Box", "Sphere", "Capsule", "Cylinder", "Plane") is that shape, filling its
// bounds (a capsule and a cylinder stand along y; a plane lies in x-z). The
// window draws these shapes; the headless game only keeps their names and bounds.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/Mesh.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane };

struct Primitive {
    // The name of the shape ("Box", ...).
    static std::string_view Name(PrimitiveType type);
    // The shape a mesh stands for; none for a mesh of another name.
    static std::optional<PrimitiveType> Of(const Mesh& mesh);
    // A mesh of the shape, `size` across, centred on `center` of its object.
    static std::shared_ptr<Mesh> MakeMesh(PrimitiveType type, Vector3 size, Vector3 center = Vector3::Zero());
};

}  // namespace Engine
