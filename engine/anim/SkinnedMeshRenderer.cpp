/*
 * Holds the per-renderer state of a skinned mesh: blend-shape weights, sized to the mesh, and
 * references to bones. Both weight accessors pass through CheckIndex first.
 */
#include "engine/anim/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"

namespace Engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // New shapes start at 0; a null mesh drops all weights but leaves the local bounds as they
    // were.
    _weights.resize(size_t(BlendShapeCount()), 0.0f);
    if (_mesh) SetLocalBounds(_mesh->Bounds());
}

bool SkinnedMeshRenderer::CheckIndex(int index, const char* what) const {
    if (index >= 0 && index < BlendShapeCount()) return true;
    // Getting and setting share this set, so a bad index is logged once whichever came first.
    if (_reported.insert(index).second)
        Log::Errorf("SkinnedMeshRenderer '{}': {} of blend shape {} out of range (the mesh has {})", Name(),
                    what, index, BlendShapeCount());
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return CheckIndex(index, "get weight") ? _weights[size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (CheckIndex(index, "set weight")) _weights[size_t(index)] = weight;
}

std::vector<Transform*> SkinnedMeshRenderer::Bones() const {
    std::vector<Transform*> out;
    out.reserve(_bones.size());
    // Destroyed bones stay in the list as null, so the other bones keep their indices.
    for (const auto& b : _bones) out.push_back(b.Get());
    return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    _bones.assign(bones.begin(), bones.end());
}

}  // namespace Engine
