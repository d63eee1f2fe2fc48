/*
 * Looks up blend shapes by index or by name; when names repeat, the search returns the lowest
 * index.
 */
#include "engine/anim/Mesh.h"

namespace Engine {

std::string Mesh::GetBlendShapeName(int index) const {
    return index >= 0 && index < BlendShapeCount() ? _blendShapes[size_t(index)] : std::string();
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < _blendShapes.size(); ++i)
        if (_blendShapes[i] == name) return int(i);
    return -1;
}

}  // namespace Engine
