#pragma once
// A mesh as the logic sees it: a name, its local bounds and its blend shapes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"

namespace Engine {

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh", std::vector<std::string> blendShapes = {})
        : _name(std::move(name)), _blendShapes(std::move(blendShapes)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const Engine::Bounds& Bounds() const { return _bounds; }
    void SetBounds(const Engine::Bounds& bounds) { _bounds = bounds; }

    int BlendShapeCount() const { return int(_blendShapes.size()); }
    // "" for an index out of range.
    std::string GetBlendShapeName(int index) const;
    // -1 when the mesh has no blend shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    void AddBlendShape(std::string name) { _blendShapes.push_back(std::move(name)); }

private:
    std::string _name;
    std::vector<std::string> _blendShapes;
    Engine::Bounds _bounds{Vector3::Zero(), Vector3::One()};
};

}  // namespace Engine
