/*
 * Turns a body size into blend-shape weights and moves them there over time. StartEasing settles
 * the running ease of a shape, makes its old target the new start and launches Easing. Size and
 * thinness share that code but keep separate routines and weights, while _stateAssGrow, which
 * picks the duration and the curve, is common to both. LateUpdate works apart from this and turns
 * two bones from the pose of the legs and hips.
 */
#include "runner/AssGrow2.h"

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "runner/skins/PlayerCharacterSkinSettings.h"

int AssGrow2::SizeIndex() const {
    return HasThin() ? 1 : 0;
}

bool AssGrow2::HasThin() const {
    return _assGrowSettings && _assGrowSettings->BlendShapeMode() == ::BlendShapeMode::ShapeClassic0_1;
}

void AssGrow2::SetWeight(int index, float weight) {
    CharacterRigBonesReference* rig = _rigBones.Get();
    if (!rig) return;
    if (Engine::SkinnedMeshRenderer* renderer = rig->GetMainRenderer())
        renderer->SetBlendShapeWeight(index, weight);
}

void AssGrow2::Switch(float size, ::StateAssGrow stateAssGrow) {
    if (!_isBlendShape) return;
    _assSize = size;
    _stateAssGrow = stateAssGrow;
    if (_assGrowSettings) {
        const auto& s = *_assGrowSettings;
        // Start sets the previous size to -3, so a first Switch to exactly -3 takes the bounce
        // branch.
        if (size != _assSizeOld) {
            StartGrow(s.SizeAt(size));
            if (HasThin()) StartThin(size);
        } else {
            // Nothing moved: a bounce out of a nearby size back into this one.
            float offset = size < 0.0f ? 1.0f : -0.5f;
            // Size 4 bounces from the shape of 3.5, size -2 from that of -1. The value is stored
            // as the target because StartEasing takes its starting weight from there; a plain
            // SetWeight would not move the start of the ease.
            _targetBlendShapeWeight = s.SizeAt(size + offset);
            SetWeight(SizeIndex(), _targetBlendShapeWeight);
            if (HasThin()) {
                SetWeight(0, s.SizeThinAt(size + offset));
                StartThin(size);
            }
            StartGrow(s.SizeAt(size));
        }
    }
    _assSizeOld = _assSize;
}

void AssGrow2::SwitchFight(float size) {
    _assSize = size;
    GrowBounce();
}

void AssGrow2::BounceAss() {
    GrowBounce();
}

void AssGrow2::GrowBounce() {
    _stateAssGrow = ::StateAssGrow::Up;
    if (!_assGrowSettings) return;
    SetWeight(SizeIndex(), _assGrowSettings->SizeAt(_assSize - 0.5f));
    StartGrow(_assGrowSettings->SizeAt(_assSize));
}

float AssGrow2::AssLength(float health) const {
    return _assGrowSettings ? _assGrowSettings->AssLengthAt(health) : 0.0f;
}

void AssGrow2::ReplaceFinishCurveGrow() {
    _finishCurveGrow = true;
    if (_assGrowSettings) _scaleCurveDynamicGrow = _assGrowSettings->ScaleCurveFinishDynamicGrow();
}

// Only the routines are dropped. The target weights stay, so the next change eases from the last
// target even on a new rig.
void AssGrow2::RigDestroyed() {
    _growRoutine.Stop();
    _growRoutine = {};
    _thinRoutine.Stop();
    _thinRoutine = {};
}

void AssGrow2::RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform&) {
    _assGrowSettings.reset();
    // The settings are copied, so later reads do not go through the skin object.
    if (const Jolvek::AssGrowSettings* settings = skin.AssGrowSettings()) _assGrowSettings = *settings;
    _finishCurveGrow = false;
    _scaleCurveDynamicGrow =
        _assGrowSettings ? _assGrowSettings->ScaleCurveDynamicGrow() : Engine::AnimationCurve();
}

// Reads the settings unchecked: Switch and GrowBounce test them before any path that leads here.
// None counts as growing.
float AssGrow2::Duration() const {
    return _stateAssGrow == ::StateAssGrow::Down ? _assGrowSettings->DurationCorutineGrowDown()
                                                 : _assGrowSettings->DurationCorutineGrowUp();
}

// Returns the share of the way covered: 0.05 s into 0.2 s evaluates the curve at 0.25. A zero
// duration gives 1 instead of a division by zero. The last step may evaluate past 1, since t can
// overshoot the duration.
float AssGrow2::Ease(float t, float duration) const {
    if (_stateAssGrow == ::StateAssGrow::None || !_assGrowSettings) return 1.0f;
    float x = duration > 0.0f ? t / duration : 1.0f;
    return _stateAssGrow == ::StateAssGrow::Down ? _assGrowSettings->ScaleCurveDynamicThin().Evaluate(x)
                                                 : _scaleCurveDynamicGrow.Evaluate(x);
}

void AssGrow2::StartGrow(float target) {
    StartEasing(false, target);
}

void AssGrow2::StartThin(float health) {
    StartEasing(true, _assGrowSettings->SizeThinAt(health));
}

float AssGrow2::Clamp(bool thin, float weight) const {
    return thin ? _assGrowSettings->ClampThinSize(weight) : _assGrowSettings->ClampMinSize(weight);
}

void AssGrow2::StartEasing(bool thin, float target) {
    // Each shape has its own routine: a new change stops only the previous change of its shape.
    Engine::RoutineHandle& routine = thin ? _thinRoutine : _growRoutine;
    float& current = thin ? _currentBlendShapeThinWeight : _currentBlendShapeWeight;
    float& previousTarget = thin ? _targetBlendShapeThinWeight : _targetBlendShapeWeight;
    const int index = thin ? 0 : SizeIndex();
    if (routine.IsRunning()) {
        routine.Stop();
        SetWeight(index, previousTarget);
    }
    routine = {};
    // These two lines must stay in this order, as the old target becomes the start. If a change to
    // 18 is cut short at 9 by a change to 6, the new ease runs from 18 to 6.
    current = previousTarget;
    previousTarget = target;
    if (!GetGameObject().ActiveInHierarchy()) {
        SetWeight(index, Clamp(thin, target));
        return;
    }
    routine = StartCoroutine(Easing(thin, Duration()));
}

// The weights are read by reference on every frame, so a target set from outside during an ease
// shifts where it lands. The duration is fixed at the start, but Ease looks at the current
// _stateAssGrow each time.
Engine::Routine AssGrow2::Easing(bool thin, float duration) {
    const float& current = thin ? _currentBlendShapeThinWeight : _currentBlendShapeWeight;
    const float& target = thin ? _targetBlendShapeThinWeight : _targetBlendShapeWeight;
    float t = 0.0f;
    co_await Engine::WaitForEndOfFrame();
    for (;;) {
        t += Engine::Time::DeltaTime();
        // A rig change can leave no settings while the routine waits, and both Ease's curves and
        // Clamp need them.
        if (!_assGrowSettings) break;
        float a = Ease(t, duration);
        SetWeight(thin ? 0 : SizeIndex(), Clamp(thin, current + a * (target - current)));
        if (t >= duration) break;
        co_await Engine::WaitForEndOfFrame();
    }
    (thin ? _thinRoutine : _growRoutine) = {};
}

void AssGrow2::LateUpdate() {
    if (!_isBlendShape || !_assGrowSettings || !_assGrowSettings->ControlAssRotation()) return;
    CharacterRigBonesReference* rig = _rigBones.Get();
    if (!rig) return;
    Engine::Transform* hips = rig->GetBoneTransform(CharacterBone::Hips);
    Engine::Transform* legL = rig->GetBoneTransform(CharacterBone::UpLeg_L);
    Engine::Transform* legR = rig->GetBoneTransform(CharacterBone::UpLeg_R);
    Engine::Transform* assL = rig->GetBoneTransform(CharacterBone::Ass_L);
    Engine::Transform* assR = rig->GetBoneTransform(CharacterBone::Ass_R);
    if (!hips || !legL || !legR || !assL || !assR) return;
    const Engine::Quaternion hipsRotation = hips->Rotation();
    // A lockAss of 0 gives the leg's rotation and 1 the hips' rotation, so the bone's own animated
    // rotation is replaced in either case. The left side aims at the hips turned 180 degrees about
    // their local x axis.
    assR->SetRotation(Engine::Quaternion::Lerp(legR->Rotation(), hipsRotation, lockAss));
    assL->SetRotation(Engine::Quaternion::Lerp(
        legL->Rotation(), hipsRotation * Engine::Quaternion::Euler(180.0f, 0.0f, 0.0f), lockAss));
}
