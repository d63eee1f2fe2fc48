/*
 * Holds a game object's state and the templated component searches. They test components with
 * dynamic_cast, so T may be a base class or an interface, and matches within one object come in
 * order of addition. Child searches recurse through the transforms, parent searches climb them,
 * and type lookups walk the loaded scenes through ForEachLoaded. Component's own search templates
 * are defined at the end because they need the complete GameObject type.
 */
#pragma once
// A named object in a scene: tag, layer, active flag, its transform and components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

// The constructor is private and the Create functions hand the object to its scene, so the pointer
// they return does not own it.
class GameObject final : public Object {
public:
    // Creates an object in the given scene (the active scene when null), as a root.
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    // The same with a transform of a derived kind (a rect transform for interface objects).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Scene* scene = nullptr) {
        return CreateWithTransform(std::move(name), scene, std::make_unique<TTransform>());
    }
    // Creates an object as a child of `parent` (local position zero).
    static GameObject* CreateChild(std::string name, Transform& parent);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // The object's own switch, which can be true while ActiveInHierarchy is false because a parent
    // is off.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene* GetScene() const { return _scene; }
    Transform& GetTransform() const { return *_transform; }

    // The component is constructed before Attach gives it a game object, so its constructor must
    // not use GetGameObject or the calls that rely on it. The reference is taken before ownership
    // moves into the object, and lasts as long as the component does.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
        static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    // Returns the first match, or null. The transform is at index 0, so a search for a type it
    // also has, such as Component, finds it first.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        // Overwritten on failure too, when it becomes null.
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object offers no match itself, but the walk still goes on into its children.
        if (includeInactive || _activeInHierarchy)
            if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->Children())
            if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        // One vector is passed down the whole recursion, so an object's own matches come before
        // those of its children.
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        // Starts at this object, not at its parent, so a match here wins. An inactive level is
        // skipped and the climb continues above it.
        for (const Transform* t = _transform; t; t = t->Parent()) {
            const GameObject& go = t->GetGameObject();
            if (!includeInactive && !go._activeInHierarchy) continue;
            if (auto* c = go.GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        // Matches are listed from this object outwards to the root.
        for (const Transform* t = _transform; t; t = t->Parent()) {
            const GameObject& go = t->GetGameObject();
            if (!includeInactive && !go._activeInHierarchy) continue;
            for (auto* c : go.GetComponents<T>()) out.push_back(c);
        }
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Lookups over the loaded scenes (the persistent scene included); active objects only.
    // `name` may be a path of names joined by '/'.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachLoaded([&](GameObject& go) {
            // The walk cannot be broken off, so once something is found the remaining visits
            // return at once. The persistent scene comes last, so a match in another loaded scene
            // wins.
            if (found || (!includeInactive && !go._activeInHierarchy)) return;
            found = go.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachLoaded([&](GameObject& go) {
            if (!includeInactive && !go._activeInHierarchy) return;
            // An object with two matching components adds two entries.
            for (auto* c : go.GetComponents<T>()) out.push_back(c);
        });
        return out;
    }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;
    // Object::DontDestroyOnLoad sets _scene when it moves an object to the persistent scene.
    friend class Object;
    explicit GameObject(std::string name);
    static GameObject* CreateWithTransform(std::string name, Scene* scene,
                                           std::unique_ptr<Transform> transform);
    static void ForEachLoaded(const std::function<void(GameObject&)>& visit);
    void Attach(std::unique_ptr<Component> component);
    // The argument is the parent's state in the hierarchy; SetActive passes true for a root.
    void UpdateActiveInHierarchy(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || _activeInHierarchy)
            for (auto* c : GetComponents<T>()) out.push_back(c);
        for (Transform* child : _transform->Children())
            child->GetGameObject().CollectInChildren<T>(out, includeInactive);
    }

    std::string _name;
    // An ordinary tag value, so a lookup for "Untagged" finds the objects whose tag was not set.
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // set when placed in a scene
    // Not owned; while it is null, UpdateActiveInHierarchy keeps the object inactive.
    Scene* _scene = nullptr;
    // Points at the transform owned by the first entry of _components, so it must not be deleted
    // separately.
    Transform* _transform = nullptr;
    // Held by pointer, so components keep their addresses when the vector grows.
    std::vector<std::unique_ptr<Component>> _components;
};

// This and the templates below read _gameObject untested, so they are for use once the component
// is attached.
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
