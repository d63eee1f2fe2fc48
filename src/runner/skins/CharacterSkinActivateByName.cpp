/*
 * Looks the object up by name and switches it; a name without an object changes nothing.
 */
#include "runner/skins/CharacterSkinActivateByName.h"

#include "engine/scene/GameObject.h"

void CharacterSkinActivateByName::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    if (Engine::Transform* t = RigObject(rigReferences, _name)) t->GetGameObject().SetActive(_setActive);
}
