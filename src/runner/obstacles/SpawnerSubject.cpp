/*
 * Replaces a spawner with the pickup its caller names: TemplateOf maps the eat type to a
 * GameAssets reference, and SpawnObject instantiates it, sets its health if asked and then
 * destroys the spawner. The type comes from the argument, not from the one stored in the spawner.
 * Without a GameAssets instance it logs an error and leaves the spawner in place.
 */
#include "runner/obstacles/SpawnerSubject.h"

#include "core/flow/GameAssets.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "runner/obstacles/Edible.h"

namespace {

const Engine::AssetReference* TemplateOf(const GameAssets& assets, EatType type) {
    switch (type) {
        case EatType::Broccole:
            return &assets.Broccoli;
        case EatType::BroccoleBig:
            return &assets.BigBroccoli;
        case EatType::Burger:
            return &assets.Burger;
        case EatType::BurgerBig:
            return &assets.BigBurger;
        case EatType::Virus:
            return &assets.Virus;
        case EatType::VirusBig:
            return &assets.VirusBig;
        case EatType::Weight_1:
            return &assets.Weight_1;
        case EatType::Dumbbell_1:
            return &assets.Dumbbell_1;
        default:
            return nullptr;
    }
}

}  // namespace

Engine::GameObject* SpawnerSubject::SpawnObject(::EatType eatType, int healthUpdate, bool isUpdate) {
    GameAssets* assets = GameAssets::Instance();
    if (!assets) {
        Engine::Log::Error("SpawnerSubject: no GameAssets in the loaded scenes; nothing placed");
        return nullptr;
    }
    Engine::GameObject* placed = nullptr;
    const Engine::AssetReference* address = TemplateOf(*assets, eatType);
    if (address && address->RuntimeKeyIsValid()) {
        placed = Engine::Instantiate(address->Address(), GetTransform().Position(),
                                     Engine::Quaternion::Identity(), GetTransform().Parent());
        if (placed && isUpdate)
            if (auto* edible = placed->GetComponent<Edible>()) edible->SetHealth(healthUpdate);
    }
    // Runs even when nothing was placed, so a kind without a usable template still removes the
    // spawner.
    if (eatType != ::EatType::None) Destroy(&GetGameObject());
    return placed;
}
