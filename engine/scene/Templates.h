#pragma once
// Object templates (the stand-in for prefabs): builder functions registered by
// address. Instantiate runs the builder; the new objects wake (Awake, OnEnable)
// once the whole template is built. Building is bounded: a template that
// places itself (directly or through others), or templates nested deeper than
// MAX_DEPTH, are logged with the chain of addresses and left out. A copy built
// later under a copy of a template (a level laying its segments on its first
// frame) continues the chain of the templates its parent lies in.
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"

namespace Engine {

// Builds a template's objects in `scene` and returns its root.
using TemplateBuilder = std::function<GameObject*(Scene& scene)>;

class Templates {
public:
    static constexpr size_t MAX_DEPTH = 32;

    static void Register(std::string address, TemplateBuilder builder);
    static bool Has(std::string_view address);
    static void Unregister(std::string_view address);
    static void Clear();
    static std::vector<std::string> Addresses();
};

// The root of a new copy of the template, under `parent` (its local position kept),
// or in the active scene. Null, with an error logged, for an unknown address.
GameObject* Instantiate(std::string_view address, Transform* parent = nullptr);
// The same placed at a world position and rotation.
GameObject* Instantiate(std::string_view address, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// The same, completing on the next frame.
Task<GameObject*> InstantiateAsync(std::string address, Transform* parent = nullptr);

// The component T of a new copy's root (searched in its children too).
template <class T>
T* InstantiateAs(std::string_view address, Transform* parent = nullptr) {
    GameObject* go = Instantiate(address, parent);
    return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace Engine
