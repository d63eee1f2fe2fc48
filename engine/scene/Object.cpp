/*
 * Gives objects their ids and life tokens, passes destruction on to Runtime and moves root objects
 * into the persistent scene. The static calls ignore null.
 */
#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {
// A plain counter without a lock, so objects must not be created on several threads at once.
int g_nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<LifeToken>()), _instanceId(g_nextInstanceId++) {}
Object::~Object() = default;

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    Runtime::Enqueue(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    Runtime::DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = &c->GetGameObject();
    if (!go) return;
    if (go->GetTransform().Parent()) {
        Log::Warningf("DontDestroyOnLoad works only for root objects: {}", go->Name());
        return;
    }
    Scene& persistent = SceneManager::PersistentScene();
    if (go->GetScene() == &persistent) return;
    Scene* from = go->GetScene();
    // A scene's list is flat and holds children beside their parents, so the subtree is gathered
    // first and each object is moved on its own.
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        subtree.push_back(g);
        for (Transform* c : g->GetTransform().Children()) collect(&c->GetGameObject());
    };
    collect(go);
    for (GameObject* g : subtree) {
        auto it = std::find_if(from->_objects.begin(), from->_objects.end(),
                               [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
        if (it == from->_objects.end()) continue;
        persistent._objects.push_back(std::move(*it));
        // Only the emptied slot is erased; the object keeps its address, so pointers to it stay
        // valid.
        from->_objects.erase(it);
        g->_scene = &persistent;
    }
}

}  // namespace Engine
