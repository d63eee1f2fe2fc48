#pragma once
// A runner character for the states' tests: a body with the player template's
// capsule, the model root "Root" with an animator of the sample character
// controller below it, the character's animations and handler (its ground
// mask one layer), and a state machine that has been set up, with a health
// system from -2 to 30 at `health`. `beforeSetup` may add components or set
// the machine's settings first.
#include <functional>
#include <memory>

#include "core/util/HealthSystem.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "runner/PlayerAnimations.h"
#include "runner/PlayerHandler.h"
#include "runner/PlayerSystem.h"

namespace Jolvo::Testing {

struct RunnerTestCharacter {
    Engine::Rigidbody* body = nullptr;
    Engine::Transform* root = nullptr;
    PlayerAnimations* animations = nullptr;
    PlayerHandler* handler = nullptr;
    PlayerSystem* system = nullptr;

    // A ground box on `layer` whose top is at y 0, centred on `z`.
    static void Ground(int layer, Engine::Vector3 size, float z = 0.0f) {
        auto* ground = Engine::GameObject::Create("Ground");
        ground->SetLayer(layer);
        ground->GetTransform().SetPosition(Engine::Vector3(0.0f, -size.y / 2.0f, z));
        ground->AddComponent<Engine::BoxCollider>().SetSize(size);
    }

    static RunnerTestCharacter Create(
        int roadLayer, float health,
        const std::function<void(Engine::GameObject&, PlayerSystem&)>& beforeSetup = {}) {
        RunnerTestCharacter c;
        auto* go = Engine::GameObject::Create("Player");
        c.body = &go->AddComponent<Engine::Rigidbody>();
        auto& capsule = go->AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2.0f);
        capsule.SetCenter(Engine::Vector3(0.0f, 1.0f, 0.0f));
        c.root = &Engine::GameObject::CreateChild("Root", go->GetTransform())->GetTransform();
        auto* animator = &Engine::GameObject::CreateChild("Rig", *c.root)->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Engine::Testing::SampleCharacterController());
        c.animations = &go->AddComponent<PlayerAnimations>();
        c.handler = &go->AddComponent<PlayerHandler>();
        c.handler->SetRootPlayer(c.root);
        c.handler->SetPlayerAnimations(c.animations);
        c.handler->SetLayerMask(Engine::LayerMask(1 << roadLayer));
        c.system = &Engine::GameObject::Create("PlayerSystem")->AddComponent<PlayerSystem>();
        if (beforeSetup) beforeSetup(*go, *c.system);
        c.handler->Setup(std::make_unique<HealthSystem>(30.0f, -2.0f, health), c.system);
        c.system->StartCoroutine(c.system->Setup(c.handler, nullptr));
        return c;
    }
};

}  // namespace Jolvo::Testing
