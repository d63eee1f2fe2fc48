/*
 * Builds the colliders first and then the chains, because each chain is given the finished list.
 * Every chain also starts its own Steady task, which outlasts Do and holds the chain by reference.
 */
#include "runner/skins/CharacterSkinAddSpringBonesWithCollision.h"

#include "engine/anim/SecondaryMotionChain.h"
#include "engine/anim/SecondaryMotionCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "runner/skins/CharacterRigBonesReference.h"

void CharacterSkinAddSpringBonesWithCollision::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    std::vector<Engine::Ref<Engine::SecondaryMotionCollider>> colliders;
    for (const SpringBonesCollisionData& entry : _colliders) {
        Engine::Transform* bone = RigObject(rigReferences, entry.boneName);
        if (!bone) return;
        auto& collider = bone->GetGameObject().AddComponent<Engine::SecondaryMotionCollider>();
        collider.SetDirection(entry.direction);
        collider.SetCenter(entry.center);
        collider.SetRadius(entry.radius);
        collider.SetHeight(entry.height);
        colliders.emplace_back(&collider);
    }
    for (const SpringBonesData& entry : _springBones) {
        Engine::Transform* bone = RigObject(rigReferences, entry.boneName);
        if (!bone) return;
        auto& chain = bone->GetGameObject().AddComponent<Engine::SecondaryMotionChain>();
        // Steady runs up to its first wait inside this call, so the weight is already 0 while the
        // chain is being set up.
        Steady(Engine::Ref<Engine::SecondaryMotionChain>(&chain));
        chain.SetDamping(entry.damping);
        chain.SetInert(entry.inert);
        chain.SetElasticity(entry.elasticity);
        chain.SetRoot(bone);
        chain.SetColliders(colliders);
        chain.SetGravity(entry.gravity);
        chain.SetUpdateRate(UPDATE_RATE);
    }
}

Engine::Task<void> CharacterSkinAddSpringBonesWithCollision::Steady(
    Engine::Ref<Engine::SecondaryMotionChain> chain) {
    chain->SetWeight(0.0f);
    for (int counter = 0; counter <= REPEAT_STEADY; ++counter) {
        co_await Engine::NextFrame();
        // The chain may have been destroyed with its rig during the wait.
        if (!chain) co_return;
        // The division is between integers: 13 / 14 gives 0 and 14 / 14 gives 1, so the weight
        // steps from 0 to 1 with nothing between.
        chain->SetWeight(float(counter / (REPEAT_STEADY - 1)));
    }
    chain->SetWeight(1.0f);
}
