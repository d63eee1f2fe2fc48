#pragma once
// Set-up of a character that a screen camera draws: each time the rig has its
// animator, every renderer on the animator's object and its active
// descendants is put on `_layer` (inactive ones keep theirs).
#include "engine/scene/Component.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class SetupLayerDefault : public Engine::Component, public ITriggeredBySkinChange {
public:
    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings&, Engine::Transform&) override {}
    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, Engine::Animator& animator) override;
    void SkinChanged() override {}

    int _layer = 0;
};
