/*
 * Builds the table that turns the "kind" text of an extra step into a factory for the object that
 * does that step's work. Creating the table creates no step: a step object comes into being when
 * the stored factory is called.
 */
#include "runner/skins/SkinExtraStepKinds.h"

#include "runner/skins/CharacterSkinActivateByName.h"
#include "runner/skins/CharacterSkinAddSkirtAmplitude.h"
#include "runner/skins/CharacterSkinAddSkirtBlendShape.h"
#include "runner/skins/CharacterSkinAddSpringBonesWithCollision.h"
#include "runner/skins/CharacterSkinAddTailAdjust.h"
#include "runner/skins/CharacterSkinAssignMaterial.h"
#include "runner/skins/CharacterSkinAssignMaterials.h"
#include "runner/skins/CharacterSkinDisableReceiveShadow.h"
#include "runner/skins/CharacterSkinOverrideAnimationClip.h"
#include "runner/skins/CharacterSkinSetActiveByNameChildren.h"

namespace {

// T must have a default constructor. Each call of the returned function makes a new object, so two
// steps of one kind keep separate fields.
template <class T>
CharacterSkinDoAdditionalAction::Factory Make() {
    return [] { return std::make_shared<T>(); };
}

}  // namespace

// The map is built anew on each call, so a caller may change its copy freely. A repeated key would
// be dropped silently, the first entry staying.
SkinExtraStepKinds::Map SkinExtraStepKinds::BuiltIn() {
    return {
        {"CharacterSkinAddSpringBonesWithCollision", Make<CharacterSkinAddSpringBonesWithCollision>()},
        {"CharacterSkinAddSkirtAmplitude", Make<CharacterSkinAddSkirtAmplitude>()},
        {"CharacterSkinAddSkirtBlendShape", Make<CharacterSkinAddSkirtBlendShape>()},
        {"CharacterSkinAddTailAdjust", Make<CharacterSkinAddTailAdjust>()},
        {"CharacterSkinAssignMaterial", Make<CharacterSkinAssignMaterial>()},
        {"CharacterSkinAssignMaterials", Make<CharacterSkinAssignMaterials>()},
        {"CharacterSkinDisableReceiveShadow", Make<CharacterSkinDisableReceiveShadow>()},
        {"CharacterSkinOverrideAnimationClip", Make<CharacterSkinOverrideAnimationClip>()},
        {"CharacterSkinActivateByName", Make<CharacterSkinActivateByName>()},
        {"CharacterSkinSetActiveByNameChildren", Make<CharacterSkinSetActiveByNameChildren>()},
    };
}
