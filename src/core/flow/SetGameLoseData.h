#pragma once
// The lose panel's consolation: each time the panel is shown its coins are
// shown and paid, and the gift bar shows its progress.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "rewards/GiftPanelController.h"

namespace CompleteProjectCoverTemplate {

class SetGameLoseData : public Engine::Behaviour {
public:
    int _coins = 0;  // set in the scene
    Engine::Ref<Engine::Text> _moneyCount;
    Engine::Ref<GiftPanelController> _giftPanelController;

    void OnEnable() override;
};

}  // namespace CompleteProjectCoverTemplate
