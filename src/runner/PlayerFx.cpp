/*
 * Keeps a particle effect matched to the character's body size and replays it. An upgrade change
 * resizes first and plays last, so the effect starts at its new scale; PlayerHandler calls the
 * same two steps directly after a finish bonus.
 */
#include "runner/PlayerFx.h"

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"
#include "runner/skins/CharacterBone.h"

void PlayerFx::Start() {
    _assGrow = GetGameObject().GetComponentInChildren<AssGrow2>(true);
    _upgradeChanged = Modules::Saves::Saves::LevelUpgradePushForce().OnChanged.Subscribe([this](int) {
        AssGrow2* grow = _assGrow.Get();
        ResizeButtFX(grow ? int(grow->AssSize()) : 0);
        if (grow) grow->BounceAss();
        PlayFX();
    });
}

void PlayerFx::OnDestroy() {
    // The callback captures `this`, so it must not outlive the component.
    _upgradeChanged.Unsubscribe();
}

void PlayerFx::ResizeButtFX(int size) {
    Engine::ParticleSystem* fx = _buttFX.Get();
    if (!fx) return;
    const float s = _sizeButtFx.Evaluate(float(size));
    fx->GetTransform().SetLocalScale(Engine::Vector3(s, s, s));
}

void PlayerFx::PlayFX() {
    Engine::ParticleSystem* fx = _buttFX.Get();
    if (!fx) return;
    // Without a rig or hips bone the effect plays where it already is.
    if (CharacterRigBonesReference* rig = _rigRefs.Get())
        if (Engine::Transform* hips = rig->GetBoneTransform(CharacterBone::Hips))
            fx->GetTransform().SetPosition(hips->Position() + _fxOffset);
    fx->Stop();
    fx->Play();
}
