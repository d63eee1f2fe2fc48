#pragma once
// The tests' character for the level objects: a body with a capsule, an
// animator with the sample controller, PlayerAnimations and a PlayerHandler
// with a health system (40 to -2, start 0) and no state machine.
#include <gtest/gtest.h>

#include <memory>

#include "core/saves/SavesTestStore.h"
#include "core/util/HealthSystem.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "runner/PlayerAnimations.h"
#include "runner/PlayerHandler.h"

class ObstacleCharacterTest : public Modules::Saves::SavesTestStore {
protected:
    static constexpr float STEP = 0.02f;  // one physics step per frame

    void SetUp() override {
        SavesTestStore::SetUp();
        character = Engine::GameObject::Create("Player");
        character->AddComponent<Engine::Rigidbody>().SetUseGravity(false);
        collider = &character->AddComponent<Engine::CapsuleCollider>();
        auto* rig = Engine::GameObject::CreateChild("Rig", character->GetTransform());
        rig->AddComponent<Engine::Animator>().SetRuntimeAnimatorController(
            Engine::Testing::SampleCharacterController());
        animations = &character->AddComponent<PlayerAnimations>();
        handler = &character->AddComponent<PlayerHandler>();
        handler->SetPlayerAnimations(animations);
        handler->Setup(std::make_unique<HealthSystem>(40.0f, -2.0f, 0.0f), nullptr);
        StepFrame(STEP);
    }
    void SetHealth(float value) {
        HealthSystem* health = handler->GetHealthSystem();
        if (value > health->GetHealth())
            health->Heal(value - health->GetHealth());
        else
            health->Damage(health->GetHealth() - value);
    }

    Engine::GameObject* character = nullptr;
    Engine::Collider* collider = nullptr;
    PlayerAnimations* animations = nullptr;
    PlayerHandler* handler = nullptr;
};
