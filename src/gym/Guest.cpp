#include "gym/Guest.h"

#include "engine/scene/GameObject.h"

Guest* Guest::GetGuestSequential() {
    Engine::GameObject* go = Engine::GameObject::FindWithTag(TAG);
    if (!go) return nullptr;
    go->SetTag(USED_TAG);
    return go->GetComponent<Guest>();
}
