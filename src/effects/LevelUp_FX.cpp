/*
 * Collects the skinned renderers whenever a rig is loaded, and on LevelUp places the particles at
 * the spine bone and starts a coroutine that animates a material value on those renderers.
 * RigChanged has to run before the glow can show on a rig; the particles need only the bone.
 */
#include "effects/LevelUp_FX.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"

void LevelUp_FX::RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) {
    (void)skin;
    // Drops the previous rig's renderers, so that the glow goes to the new rig alone.
    _renderers.clear();
    for (Engine::SkinnedMeshRenderer* renderer :
         rig.GetGameObject().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
        _renderers.emplace_back(renderer);
}

bool LevelUp_FX::LevelUp() {
    CharacterRigBonesReference* refs = rigRefs.Get();
    Engine::Transform* bone = refs ? refs->GetAnyTransform(SPINE) : nullptr;
    if (!bone) {
        Engine::Log::Warningf("LevelUp_FX {}: the rig has no {}: no glow", GetGameObject().Name(), SPINE);
        return false;
    }
    if (Engine::ParticleSystem* system = ps.Get()) {
        const Engine::Vector3 forward = bone->Forward();
        Engine::Transform& t = system->GetTransform();
        t.SetRotation(bone->Rotation());
        // The offset scales the world forward vector by component: forward (0, 0, 1) with offset
        // (1, 1, 2) moves the effect by (0, 0, 2).
        t.SetPosition(bone->Position() + Engine::Vector3(forward.x * fxOffset.x, forward.y * fxOffset.y,
                                                         forward.z * fxOffset.z));
        // Removes particles left from an earlier play before restarting.
        system->Clear();
        system->Play();
    }
    StartCoroutine(Glow());
    return true;
}

Engine::Routine LevelUp_FX::Glow() {
    float t = 0.0f;
    while (t < 1.0f) {
        // With frames of 0.125 s, t takes 0.25, 0.5, 0.75 and 1, so four values are written. The
        // last t is at least 1, and the curve's value there stays in the materials.
        t += 2.0f * Engine::Time::DeltaTime();
        const float value = addCurve.Evaluate(t);
        // The list is walked afresh each frame, so a rig change during the glow moves the rest of
        // it to the new renderers.
        for (auto& ref : _renderers)
            if (Engine::SkinnedMeshRenderer* renderer = ref.Get())
                for (auto& material : renderer->SharedMaterials())
                    if (material) material->SetFloat(ADD_FX, value);
        co_await Engine::NextFrame();
    }
}
