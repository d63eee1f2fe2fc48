#pragma once
// Set-up of the gym character: each time a rig arrives, its skinned renderers
// (on this object and its active descendants) go on the guest layer, and a new
// bottle rack (the template `_bottles`) hangs, deactivated, on the rig object
// `_bottlesBone`; BottlesReady hands it out. The character's
// CharacterRigBonesReference comes before this component in hierarchy order.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class SetupMetaPlayerSkin : public Engine::Component, public ITriggeredBySkinChange {
public:
    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) override;
    void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator&) override {}
    void SkinChanged() override {}

    Engine::Event<Engine::GameObject*>& BottlesReady() { return _bottlesReady; }

    Engine::Ref<CharacterRigBonesReference> _rigRefs;
    int _guestLayer = 0;
    std::string _bottles;  // object template address of the rack
    std::string _bottlesBone;

private:
    Engine::Event<Engine::GameObject*> _bottlesReady;
};
