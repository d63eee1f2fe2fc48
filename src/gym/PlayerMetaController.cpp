#include "gym/PlayerMetaController.h"

#include "engine/scene/Transform.h"

std::vector<Engine::GameObject*> PlayerMetaController::BottleChain(Engine::GameObject* bottlesFirst) {
    std::vector<Engine::GameObject*> chain;
    for (Engine::GameObject* bottle = bottlesFirst; bottle && int(chain.size()) < BOTTLE_STACK;) {
        chain.push_back(bottle);
        const auto& children = bottle->GetTransform().Children();
        bottle = children.empty() ? nullptr : &children.front()->GetGameObject();
    }
    return chain;
}
