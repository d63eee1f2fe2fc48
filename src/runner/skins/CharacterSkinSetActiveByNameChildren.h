#pragma once
// Extra step: activates or deactivates every direct child of the rig object of
// a name (the object itself stays as it is). Its fields are those of
// CharacterSkinActivateByName.
#include "runner/skins/CharacterSkinActivateByName.h"

class CharacterSkinSetActiveByNameChildren : public CharacterSkinActivateByName {
public:
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
};
