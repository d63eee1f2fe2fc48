#pragma once
// The gameplay panel's logic: it switches the heads-up display's widgets on
// the hub's events (the beam arrow while the character walks a beam, the
// finish's tap prompt in place of the gauge, the notification object when a
// finish wall is hit, no gauge once the finish is reached) and sets the gauge
// up on its first frame for the level's character. Each switch writes a "hud"
// widget line.
#include "core/flow/AssGrowUI.h"
#include "core/flow/BeamLogic.h"
#include "core/ui/TrolleyPositionPanel.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PlayerHandler;

class GamePlayLogic : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<BeamLogic> _beamLogic;
    Engine::Ref<TrolleyPositionPanel> _trolleyPanel;
    Engine::Ref<AssGrowUI> _assGrowUI;
    Engine::Ref<Engine::GameObject> _tapGrowUI;
    Engine::Ref<Engine::GameObject> _burgerPurple;

    // The handlers.
    void BeamStart(PlayerHandler* handler);
    void BeamStop();
    void TapStart();
    void TapStop();
    void NotificationStart();
    void FinishGame();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Subscriptions _subscriptions;
};
