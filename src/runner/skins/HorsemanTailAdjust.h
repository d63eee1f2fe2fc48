#pragma once
// Added to a rig by its skin: after every frame the tail ("Tail01") takes the
// place and angles between its flat and its curvy pose that the body shape
// calls for: t = clamp01(curve(weight of the main renderer's blend shape 0 /
// max blend shape)).
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/skins/TailAdjustPose.h"

class CharacterRigBonesReference;

class HorsemanTailAdjust : public Engine::Behaviour {
public:
    static constexpr const char* TailBoneName = "Tail01";

    void Init(CharacterRigBonesReference& rigReferences, const TailAdjustPose& pose);
    void LateUpdate() override;

    Engine::Transform* Tail() const { return _tailTransform.Get(); }

private:
    Engine::Ref<Engine::Transform> _tailTransform;
    Engine::Ref<Engine::SkinnedMeshRenderer> _source;
    TailAdjustPose _pose;
};
