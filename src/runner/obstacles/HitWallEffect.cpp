/*
 * Places a copy of the wall-hit template and restarts its particles from empty, returning null
 * when nothing could be placed.
 */
#include "runner/obstacles/HitWallEffect.h"

#include "core/flow/GameAssets.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

Engine::GameObject* HitWallEffect::Play(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    GameAssets* assets = GameAssets::Instance();
    if (!assets || !assets->HitWall.RuntimeKeyIsValid()) return nullptr;
    Engine::GameObject* fx = Engine::Instantiate(assets->HitWall.Address(), position, rotation);
    if (!fx) return nullptr;
    // A copy without a particle system is still returned; Play itself keeps no pointer to it.
    if (auto* particles = fx->GetComponentInChildren<Engine::ParticleSystem>(true)) {
        particles->Clear();
        particles->Play();
    }
    return fx;
}
