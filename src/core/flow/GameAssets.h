#pragma once
// The registry of the game scene's shared object templates (by address) and
// objects, in the order the scene sets them.
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"

class GameAssets : public Engine::Behaviour {
public:
    // The stored instance; when none is stored (or it was destroyed), the first
    // one in the loaded scenes is looked up and stored.
    static GameAssets* Instance() { return Engine::SceneSingleton<GameAssets>::CurrentOrFind(); }

    Engine::AssetReference PfPlayerTransform;  // the player character
    Engine::AssetReference PMSLide;            // the balance beam's slide material
    Engine::AssetReference Broccoli;
    Engine::AssetReference BigBroccoli;
    Engine::AssetReference Burger;
    Engine::AssetReference BigBurger;
    Engine::AssetReference Virus;
    Engine::AssetReference VirusBig;
    Engine::AssetReference Weight_1;
    Engine::AssetReference Dumbbell_1;
    std::vector<Engine::AssetReference> Finish;  // 0 multiplier finish, 1 and 2 the boss finishes
    Engine::AssetReference HitWall;              // the particle effect of a wall hit
    // The interface camera.
    Engine::Ref<Engine::GameObject> CameraUI;

    void Awake() override { Engine::SceneSingleton<GameAssets>::Claim(this); }
    void OnDestroy() override { Engine::SceneSingleton<GameAssets>::Release(this); }
};
