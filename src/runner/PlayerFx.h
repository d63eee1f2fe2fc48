#pragma once
// The character's butt effect. On its first frame it finds the body-size
// component among its children and follows the push-force upgrade: each
// change resizes the effect for the current size (truncated), bounces the body
// and plays the effect.
#include "engine/core/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/AssGrow2.h"
#include "runner/skins/CharacterRigBonesReference.h"

class PlayerFx : public Engine::Behaviour {
public:
    // Set in the template.
    void SetRigRefs(CharacterRigBonesReference* rigRefs) { _rigRefs = rigRefs; }
    void SetButtFX(Engine::ParticleSystem* fx) { _buttFX = fx; }
    void SetSizeButtFx(Engine::AnimationCurve curve) { _sizeButtFx = std::move(curve); }
    void SetFxOffset(Engine::Vector3 offset) { _fxOffset = offset; }
    const Engine::AnimationCurve& OffsetYAssSlide() const { return _offsetYAssSlide; }
    void SetOffsetYAssSlide(Engine::AnimationCurve curve) { _offsetYAssSlide = std::move(curve); }
    Engine::ParticleSystem* ButtFX() const { return _buttFX.Get(); }

    // The effect's scale becomes the size curve at `size` on every axis.
    void ResizeButtFX(int size);
    // Moves the effect to the hips bone plus the offset, then stops and plays it.
    void PlayFX();

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<CharacterRigBonesReference> _rigRefs;
    Engine::Ref<Engine::ParticleSystem> _buttFX;
    Engine::AnimationCurve _sizeButtFx;
    Engine::AnimationCurve _offsetYAssSlide;
    Engine::Vector3 _fxOffset{};
    Engine::Ref<AssGrow2> _assGrow;
    Engine::Subscription _upgradeChanged;
};
