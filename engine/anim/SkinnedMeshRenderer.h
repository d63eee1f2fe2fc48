#pragma once
// A renderer of a mesh deformed by bones and blend shapes. Blend-shape weights
// belong to the renderer (0 to 100 by convention, not clamped); an index the
// mesh does not have is an error logged once per index and renderer, and reads
// as weight 0.
#include <memory>
#include <set>
#include <vector>

#include "engine/anim/Mesh.h"
#include "engine/anim/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    // Also takes the mesh's bounds as the local bounds; weights of shapes that remain are kept.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    int BlendShapeCount() const { return _mesh ? _mesh->BlendShapeCount() : 0; }
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const {
        return _mesh ? _mesh->GetBlendShapeIndex(name) : -1;
    }

    // The bones that deform the mesh (they read null once destroyed) and the root bone.
    std::vector<Transform*> Bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    Transform* RootBone() const { return _rootBone.Get(); }
    void SetRootBone(Transform* bone) { _rootBone = bone; }

    // Whether the bounds follow the animation also while the renderer is off screen.
    bool UpdateWhenOffscreen() const { return _updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool v) { _updateWhenOffscreen = v; }

private:
    bool CheckIndex(int index, const char* what) const;
    std::shared_ptr<Mesh> _mesh;
    std::vector<float> _weights;
    std::vector<Ref<Transform>> _bones;
    Ref<Transform> _rootBone;
    bool _updateWhenOffscreen = false;
    mutable std::set<int> _reported;
};

}  // namespace Engine
