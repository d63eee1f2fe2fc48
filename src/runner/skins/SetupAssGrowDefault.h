#pragma once
// Set-up of a character outside the level: each time the rig has its
// animator, the body size is reset to `_health`.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "runner/AssGrow2.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class SetupAssGrowDefault : public Engine::Component, public ITriggeredBySkinChange {
public:
    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings&, Engine::Transform&) override {}
    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, Engine::Animator& animator) override;
    void SkinChanged() override {}

    Engine::Ref<AssGrow2> _assGrow;
    float _health = 0.0f;
};
