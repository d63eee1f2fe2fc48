/*
 * Init looks up the tail bone and the main renderer and copies the pose; LateUpdate then blends
 * the tail from the renderer's current weight. Until both are found, or once either is gone,
 * LateUpdate does nothing.
 */
#include "runner/skins/HorsemanTailAdjust.h"

#include "engine/math/Mathf.h"
#include "runner/skins/CharacterRigBonesReference.h"

void HorsemanTailAdjust::Init(CharacterRigBonesReference& rigReferences, const TailAdjustPose& pose) {
    _tailTransform = rigReferences.GetAnyTransform(TailBoneName);
    _source = rigReferences.GetMainRenderer();
    _pose = pose;
}

void HorsemanTailAdjust::LateUpdate() {
    if (!_tailTransform || !_source) return;
    // With a maximum of 100 and a weight of 50 the ratio is 0.5. A zero maximum gives ratio 0
    // instead of a division by zero, and the curve is still evaluated there.
    const float ratio =
        _pose._maxBlendshape != 0.0f ? _source->GetBlendShapeWeight(0) / _pose._maxBlendshape : 0.0f;
    const float t = Engine::Mathf::Clamp01(_pose._curve.Evaluate(ratio));
    _tailTransform->SetLocalPosition(
        Engine::Vector3::LerpUnclamped(_pose._positionFlat, _pose._positionCurvy, t));
    // Angles blend per component, not along the shortest turn: 350 to 10 passes through 180 at t =
    // 0.5.
    _tailTransform->SetLocalEulerAngles(
        Engine::Vector3::LerpUnclamped(_pose._rotationFlat, _pose._rotationCurvy, t));
}
