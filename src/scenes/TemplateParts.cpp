#include "scenes/TemplateParts.h"

namespace Jolvo::Scenes {

Engine::BoxCollider& TemplateParts::AddBox(Engine::GameObject& object, Engine::Vector3 size,
                                           Engine::Vector3 center, bool trigger) {
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.SetIsTrigger(trigger);
    return box;
}

Engine::GameObject* TemplateParts::Child(Engine::GameObject& parent, const char* name,
                                         Engine::Vector3 localPosition) {
    auto* child = Engine::GameObject::CreateChild(name, parent.GetTransform());
    child->GetTransform().SetLocalPosition(localPosition);
    return child;
}

}  // namespace Jolvo::Scenes
