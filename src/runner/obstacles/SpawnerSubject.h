#pragma once
// An authoring stand-in for a pickup: SpawnObject puts the GameAssets template
// of an eat type where the spawner stands (under its parent) and removes the
// spawner; None, or a kind without a template, places nothing (None also keeps
// the spawner).
#include "engine/scene/Behaviour.h"
#include "runner/obstacles/EatType.h"

namespace Engine {
class GameObject;
}

class SpawnerSubject : public Engine::Behaviour {
public:
    ::EatType EatType() const { return _eatType; }
    void SetEatType(::EatType value) { _eatType = value; }

    // The placed pickup, or null. With isUpdate an Edible pickup gets healthUpdate as its health.
    Engine::GameObject* SpawnObject(::EatType eatType, int healthUpdate, bool isUpdate);

private:
    ::EatType _eatType = ::EatType::None;
};
