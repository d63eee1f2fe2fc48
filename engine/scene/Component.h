#pragma once
// A component lives on one game object, which owns it.
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;
    // Engine-internal lifecycle entry points (behaviours override the public callbacks instead).
    virtual void InternalAwake() {}
    virtual void InternalActivate() {}    // object became active in hierarchy (or component enabled)
    virtual void InternalDeactivate() {}  // the reverse
    virtual void InternalDestroy() {}     // just before deletion
    GameObject* _gameObject = nullptr;
    bool _awoken = false;
};

}  // namespace Engine
