#pragma once
// A money pickup that only plays an effect: when the gym player's body enters
// while the pack shows, the particles restart, the pack hides and the
// collider goes off. It credits nothing. ToActivePackMoney() shows it again.
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PackMoney : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Engine::GameObject> _packMoney;
    Engine::Ref<Engine::Collider> _collider;

    void ToActivePackMoney();

    void OnTriggerEnter(Engine::Collider& other) override;
};
