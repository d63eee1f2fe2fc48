/*
 * Creates game objects inside scenes, spreads activation down the transform tree and finds objects
 * by name or tag. A scene's list owns the object, and the object owns its components, the
 * transform first. A new object is active in the hierarchy at once; later changes reach its
 * components and children through UpdateActiveInHierarchy. The name and tag lookups see only
 * objects active in the hierarchy.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Components go in reverse order of addition; the transform (first) goes last.
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
    return CreateWithTransform(std::move(name), scene, std::make_unique<Transform>());
}

GameObject* GameObject::CreateWithTransform(std::string name, Scene* scene,
                                            std::unique_ptr<Transform> transform) {
    if (!scene) scene = SceneManager::GetActiveScene();
    if (!scene) {
        Runtime::Initialize();
        scene = SceneManager::GetActiveScene();
    }
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    transform->_gameObject = raw;
    // The transform does not pass through Attach; marking it awoken here keeps
    // UpdateActiveInHierarchy from calling InternalAwake on it.
    transform->_awoken = true;
    raw->_transform = transform.get();
    raw->_components.push_back(std::move(transform));
    raw->_scene = scene;
    raw->_activeInHierarchy = raw->_activeSelf;
    scene->_objects.push_back(std::move(go));
    return raw;
}

GameObject* GameObject::CreateChild(std::string name, Transform& parent) {
    GameObject* go = Create(std::move(name), parent.GetGameObject().GetScene());
    go->GetTransform().SetParent(&parent, false);
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointer and ownership are set first, so the component is already part of its object
    // when Runtime receives it.
    c._gameObject = this;
    _components.push_back(std::move(component));
    Runtime::ComponentAdded(c);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Transform* parent = _transform->Parent();
    UpdateActiveInHierarchy(parent ? parent->GetGameObject()._activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && _activeSelf && _scene != nullptr;
    // With no change here the children are not visited, since they depend only on this result and
    // their own flags.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // During construction the flags still change, here and in the children, but no component is
    // called.
    bool batching = Runtime::InConstruction();
    // Components may be added by the callbacks: walk by index.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (batching) continue;
        if (now) {
            if (!c->_awoken) {
                c->_awoken = true;
                c->InternalAwake();
            }
            // InternalAwake may have switched the object off again, and then activation is
            // skipped.
            if (_activeInHierarchy) c->InternalActivate();
        } else {
            c->InternalDeactivate();
        }
        // The nested call has already passed the newer state on, so continuing would hand out a
        // stale one.
        if (_activeInHierarchy != now) return;  // a callback flipped the object again
    }
    // This is a copy of the list, so a callback that reparents a child does not invalidate the
    // loop.
    auto children = _transform->Children();
    for (Transform* child : children) child->GetGameObject().UpdateActiveInHierarchy(_activeInHierarchy);
}

void GameObject::ForEachLoaded(const std::function<void(GameObject&)>& visit) {
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        Scene* s = SceneManager::GetSceneAt(i);
        // The size is read anew on each pass, so objects appended during the walk are visited too.
        for (size_t k = 0; k < s->_objects.size(); ++k) visit(*s->_objects[k]);
    }
    Scene& p = SceneManager::PersistentScene();
    for (size_t k = 0; k < p._objects.size(); ++k) visit(*p._objects[k]);
}

namespace {
// Empty parts are dropped: "/A//B/" gives A and B, and "/" gives none.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    bool rooted = !name.empty() && name.front() == '/';
    auto parts = SplitPath(name);
    if (parts.empty()) return nullptr;
    GameObject* found = nullptr;
    ForEachLoaded([&](GameObject& go) {
        if (found || !go._activeInHierarchy || go._name != parts.back()) return;
        const Transform* t = go._transform;
        // Climbs one parent for each earlier part. For "A/B/C" the object must be named C, its
        // parent B (i = 1) and the next one A (i = 0).
        for (size_t i = parts.size() - 1; i-- > 0;) {
            t = t->Parent();
            if (!t || t->GetGameObject()._name != parts[i]) return;
        }
        // Without a leading slash the first part may sit at any depth; with one it must be a root.
        if (rooted && t->Parent()) return;
        found = &go;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachLoaded([&](GameObject& go) {
        if (!found && go._activeInHierarchy && go._tag == tag) found = &go;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachLoaded([&](GameObject& go) {
        if (go._activeInHierarchy && go._tag == tag) out.push_back(&go);
    });
    return out;
}

}  // namespace Engine
