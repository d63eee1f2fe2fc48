/*
 * Looks up bones and renderers by name below the rig's own transform. The renderer lookups go
 * through Bone, which answers from the cache or else walks the tree with FindDeep and keeps what
 * it finds.
 */
#include "engine/anim/Rig.h"

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Transform* Rig::FindDeep(Transform& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (Transform* child : root.Children())
        if (Transform* t = FindDeep(*child, name)) return t;
    return nullptr;
}

Transform* Rig::Bone(std::string_view name) {
    if (auto it = _cache.find(name); it != _cache.end()) {
        // A cached bone counts only while it is alive and still under this rig; otherwise the
        // entry is dropped and the search runs again.
        if (Transform* t = it->second.Get(); t && t->IsChildOf(GetTransform())) return t;
        _cache.erase(it);
    }
    Transform* t = FindDeep(GetTransform(), name);
    // Misses are not cached, so a bone added later is found, but each failed lookup walks the
    // whole tree.
    if (t) _cache.emplace(std::string(name), t);
    return t;
}

Renderer* Rig::FindRenderer(std::string_view name) {
    Transform* t = Bone(name);
    return t ? t->GetGameObject().GetComponent<Renderer>() : nullptr;
}

SkinnedMeshRenderer* Rig::FindSkinnedRenderer(std::string_view name) {
    Transform* t = Bone(name);
    return t ? t->GetGameObject().GetComponent<SkinnedMeshRenderer>() : nullptr;
}

}  // namespace Engine
