#pragma once
// The arena zone's trigger volume: the battle card is shown while the gym
// player (a body carrying PlayerMetaController) stands in it. At the arena
// tutorial's step 2 the zone's hint hides while the card is shown.
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class BattlePanel;
class MiniGameZone;

class BattleInfoTrigger : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<BattlePanel> _battlePanel;
    Engine::Ref<MiniGameZone> _miniGameZone;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void Show(bool show);
};
