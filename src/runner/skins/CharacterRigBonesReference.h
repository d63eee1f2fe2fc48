#pragma once
// A character's index of its loaded rig, kept up to date as a skin-change
// listener: every rig object by name (the root included), the named bones, and
// skinned renderers by object name (looked up on demand and cached, also when
// the object has none). Plain references into the rig, cleared when the rig is
// destroyed.
//
// Rules the game relies on: object names are unique within a rig; a rig holds
// Root, Hips, Spine, UpLeg_L, UpLeg_R and Finger_b_00_R, and Ass_L and Ass_R
// when its body-size settings control the butt rotation (CheckRig tells); a
// listener that reads the index during RigChanged comes after this component
// in hierarchy order. A lookup of a name the rig lacks gives null (and logs an
// error); callers skip the work.
#include <map>
#include <string>
#include <string_view>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/skins/CharacterBone.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class CharacterRigBonesReference : public Engine::Component, public ITriggeredBySkinChange {
public:
    Engine::Transform* GetRigTransform() const { return _rigTransform.Get(); }
    // The rig object of that name, or null (logged) when the rig has none.
    Engine::Transform* GetAnyTransform(std::string_view gameObjectName) const;
    // The indexed bone, or null when it is not indexed.
    Engine::Transform* GetBoneTransform(CharacterBone bone) const;
    // The skinned renderer on the rig object of that name (null when none); the
    // first lookup of a name is cached.
    Engine::SkinnedMeshRenderer* GetRenderer(const std::string& gameObjectName);
    Engine::SkinnedMeshRenderer* GetMainRenderer() { return GetRenderer(_mainRendererKey); }

    // Why a rig breaks the data rules for `skin` (a duplicate object name, a
    // missing bone), or "" when it keeps them.
    static std::string CheckRig(Engine::Transform& rig, const PlayerCharacterSkinSettings& skin);

    void RigDestroyed() override;
    void RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) override;
    void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator&) override {}
    void SkinChanged() override {}

    std::map<CharacterBone, Engine::Ref<Engine::Transform>> bonesReferences;
    std::map<std::string, Engine::Ref<Engine::Transform>, std::less<>> allReferences;
    std::map<std::string, Engine::Ref<Engine::SkinnedMeshRenderer>, std::less<>> renderers;

private:
    Engine::Ref<Engine::Transform> _rigTransform;
    std::string _mainRendererKey;
};
