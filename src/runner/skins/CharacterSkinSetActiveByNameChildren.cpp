/*
 * RigObject logs a missing object and returns null, which ends the step. Otherwise each direct
 * child gets the same _setActive value; deeper descendants are not set themselves.
 */
#include "runner/skins/CharacterSkinSetActiveByNameChildren.h"

#include <vector>

#include "engine/scene/GameObject.h"

void CharacterSkinSetActiveByNameChildren::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    Engine::Transform* t = RigObject(rigReferences, _name);
    if (!t) return;
    std::vector<Engine::Transform*> children = t->Children();  // a copy: activation may run scripts
    for (Engine::Transform* child : children) child->GetGameObject().SetActive(_setActive);
}
