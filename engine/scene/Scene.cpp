/*
 * Implements a scene as the owner of a flat list of objects, parents and children alike; roots are
 * filtered out of it on request, and the returned vectors are copies of pointers.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace Engine {

Scene::Scene(int handle, std::string name, int buildIndex, bool persistent)
    : _handle(handle), _name(std::move(name)), _buildIndex(buildIndex), _persistent(persistent) {}

Scene::~Scene() {
    // Objects are normally destroyed through the runtime before; whatever is left goes quietly.
    std::vector<std::unique_ptr<GameObject>> objects;
    // Empties the member first, so code reached from an object's destructor finds no objects in
    // this scene.
    objects.swap(_objects);
    objects.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : _objects)
        if (!o->GetTransform().Parent() && !o->IsDestroyPending()) roots.push_back(o.get());
    return roots;
}

int Scene::RootCount() const {
    return int(GetRootGameObjects().size());
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    all.reserve(_objects.size());
    for (auto& o : _objects) all.push_back(o.get());
    return all;
}

}  // namespace Engine
