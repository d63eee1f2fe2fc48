#pragma once
// A character model's body size: turns a health value into the weights of the
// skin's body blend shapes through the size curves of the skin's body-size
// settings, and eases each change with the grow curve (the shrink curve when
// the change goes Down; none at all with StateAssGrow::None). With
// ShapeClassic0_1 the size is blend shape 1 and the thinness blend shape 0;
// with Shape0 the size is blend shape 0 and there is no thinness.
//
// Rules: a Switch to the size of the previous Switch bounces (the shape jumps
// half a size down, or one up below 0, and eases back); a new change while one
// eases first completes the old one at once. After the animation pose, when
// the settings ask for it, the butt bones are pulled from the upper legs
// toward the hips by `lockAss`. Without settings (no skin yet) the sizes are
// kept and no shape is touched; a change on an inactive object, where no
// routine can run, lands at once.
#include <optional>

#include "core/settings/AssGrowSettings.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "runner/StateAssGrow.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class AssGrow2 : public Engine::Behaviour, public ITriggeredBySkinChange {
public:
    // Set in the template.
    void SetRigBones(CharacterRigBonesReference* rigBones) { _rigBones = rigBones; }
    void SetIsBlendShape(bool value) { _isBlendShape = value; }
    void SetLockAss(float value) { lockAss = value; }

    float AssSize() const { return _assSize; }
    void SetAssSize(float value) { _assSize = value; }
    float TargetBlendShapeWeight() const { return _targetBlendShapeWeight; }
    void SetTargetBlendShapeWeight(float value) { _targetBlendShapeWeight = value; }
    ::StateAssGrow GetStateAssGrow() const { return _stateAssGrow; }
    // The size of the previous Switch.
    float LastSwitchSize() const { return _assSizeOld; }
    // The grow easing is the finish curve (until the next rig change).
    bool UsesFinishCurveGrow() const { return _finishCurveGrow; }
    const Jolvek::AssGrowSettings* Settings() const {
        return _assGrowSettings ? &*_assGrowSettings : nullptr;
    }

    // The health changed: eases the body toward the size of this health.
    void Switch(float size, ::StateAssGrow stateAssGrow);
    // A duel fighter's size change: a bounce up into the new size.
    void SwitchFight(float size);
    // A bounce at the current size (an upgrade was bought).
    void BounceAss();
    // The body length for a health value (0 without settings).
    float AssLength(float health) const;
    // The grow easing becomes the settings' finish grow curve (the power-gate bonus).
    void ReplaceFinishCurveGrow();

    void RigDestroyed() override;
    void RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) override;
    void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator&) override {}
    void SkinChanged() override {}

protected:
    void Start() override { _assSizeOld = -3.0f; }
    void LateUpdate() override;

private:
    int SizeIndex() const;
    bool HasThin() const;
    void SetWeight(int index, float weight);
    void StartGrow(float target);
    void StartThin(float health);
    float Duration() const;
    float Ease(float t, float duration) const;
    void GrowBounce();
    float Clamp(bool thin, float weight) const;
    void StartEasing(bool thin, float target);
    Engine::Routine Easing(bool thin, float duration);

    Engine::Ref<CharacterRigBonesReference> _rigBones;
    std::optional<Jolvek::AssGrowSettings> _assGrowSettings;
    Engine::AnimationCurve _scaleCurveDynamicGrow;
    ::StateAssGrow _stateAssGrow = ::StateAssGrow::None;
    float _assSize = 0.0f;
    float _assSizeOld = 0.0f;
    Engine::RoutineHandle _growRoutine;
    float _currentBlendShapeWeight = 0.0f;
    float _targetBlendShapeWeight = 0.0f;
    Engine::RoutineHandle _thinRoutine;
    float _currentBlendShapeThinWeight = 0.0f;
    float _targetBlendShapeThinWeight = 0.0f;
    bool _isBlendShape = true;
    float lockAss = 0.0f;
    bool _finishCurveGrow = false;
};
