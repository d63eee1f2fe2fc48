#pragma once
// A renderer of a static mesh.
#include <memory>

#include "engine/anim/Mesh.h"
#include "engine/anim/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    // Also takes the mesh's bounds as the local bounds.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        _mesh = std::move(mesh);
        if (_mesh) SetLocalBounds(_mesh->Bounds());
    }

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Engine
