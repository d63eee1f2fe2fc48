/*
 * Ties shapes to meshes purely by name: MakeMesh writes the name that Of later searches for.
 */
#include "engine/anim/Primitive.h"

#include <array>
#include <string>

namespace Engine {
namespace {
// Indexed by the enum's value, so the order must match PrimitiveType: Capsule is 2, and NAMES[2]
// is "Capsule".
constexpr std::array<std::string_view, 5> NAMES = {"Box", "Sphere", "Capsule", "Cylinder", "Plane"};
}

std::string_view Primitive::Name(PrimitiveType type) {
    return NAMES[size_t(type)];
}

std::optional<PrimitiveType> Primitive::Of(const Mesh& mesh) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (mesh.Name() == NAMES[i]) return PrimitiveType(i);
    return std::nullopt;
}

std::shared_ptr<Mesh> Primitive::MakeMesh(PrimitiveType type, Vector3 size, Vector3 center) {
    auto mesh = std::make_shared<Mesh>(std::string(Name(type)));
    mesh->SetBounds(Bounds(center, size));
    return mesh;
}

}  // namespace Engine
