#pragma once
// The index of a character rig, on the rig's root object: its bones (named
// transforms anywhere under the root) and its renderers, found by name. The
// first match in depth-first order wins; lookups are cached and a cached
// transform that has been destroyed is looked up again.
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Renderer;
class SkinnedMeshRenderer;

class Rig : public Component {
public:
    // The transform of that name under (or being) the root, or null.
    Transform* Bone(std::string_view name);
    // The renderer on the object of that name, or null.
    Renderer* FindRenderer(std::string_view name);
    SkinnedMeshRenderer* FindSkinnedRenderer(std::string_view name);
    // Forgets the cache (after the rig's hierarchy changed).
    void Refresh() { _cache.clear(); }

    // Depth-first search for a named transform under `root` (the root included).
    static Transform* FindDeep(Transform& root, std::string_view name);

private:
    std::map<std::string, Ref<Transform>, std::less<>> _cache;
};

}  // namespace Engine
