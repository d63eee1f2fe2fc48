#pragma once
// The extra-step kinds of this folder, by the name a skin file gives them.
#include <map>
#include <string>

#include "runner/skins/CharacterSkinDoAdditionalAction.h"

class SkinExtraStepKinds {
public:
    using Map = std::map<std::string, CharacterSkinDoAdditionalAction::Factory, std::less<>>;
    static Map BuiltIn();
};
