#pragma once
// The character's fall motion off a balance beam, a listener of the
// character's skin. When a rig arrives it puts BeamFallEvents on the rig root
// and hears its Fall and Rotate events (the beam-fall clips raise them). Fall
// freezes the Root bone's world rotation; Rotate rolls the Hips about z away
// from the side the Root leans to; FallDown (the states, when the ground is
// lost) pitches the Hips about x. Both turns ramp smoothly to their top speed
// (360 and 300 degrees a second) over about half a second, after every frame;
// the ramp is shared and never reset. Fall and Rotate stay on for the run.
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class BeamFall : public Engine::Behaviour, public ITriggeredBySkinChange {
public:
    static constexpr float ROLL_SPEED = 360.0f;
    static constexpr float PITCH_SPEED = 300.0f;

    void SetRigBones(CharacterRigBonesReference* rigBones) { _rigBones = rigBones; }

    // The falling pitch, on and off.
    void FallDown();
    void FallDownOff() { isFallDown = false; }
    // Bound to the rig's events.
    void Fall();
    void Rotate();

    bool IsFallDown() const { return isFallDown; }
    bool IsFall() const { return isFall; }
    bool IsRotate() const { return isRotate; }
    void SetIsRotate(bool value) { isRotate = value; }
    float Direction() const { return dir; }
    float Speed() const { return vel; }

    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) override;
    void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator&) override {}
    void SkinChanged() override {}

    void LateUpdate() override;

private:
    Engine::Transform* Bone(CharacterBone bone) const;
    // Advances the shared ramp toward `topSpeed`.
    void Ramp(float topSpeed, float deltaTime);

    Engine::Ref<CharacterRigBonesReference> _rigBones;
    bool isFall = false;
    bool isRotate = false;
    bool isFallDown = false;
    float t = 0.0f;
    float vel = 0.0f;
    float rotateFall = 0.0f;
    Engine::Quaternion rootRotationStart = Engine::Quaternion::Identity();
    float dir = 1.0f;
    Engine::Subscriptions _events;
};
