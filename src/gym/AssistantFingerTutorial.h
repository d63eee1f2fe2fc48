#pragma once
// The finger that points at the assistant's desk until the first hire. It is
// on while no hire was ever made, the assistant is active in the scene and the
// gym player is not standing in the hire zone; after the first hire it is off
// for good.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class AssistantFingerTutorial : public Engine::Behaviour {
public:
    // Set in the scene: the assistant's object.
    Engine::Ref<Engine::GameObject> _assistant;

    void PlayerEneteredBuyZone();
    void PlayerLeftBuyZone();
    void AssistantPurchased(int purchasedAssistanceTimes);

    void Start() override;
    void OnDestroy() override;

private:
    bool AssistantActive() const;
    void SetFinger(bool on) { GetGameObject().SetActive(on); }

    Engine::Subscription _buyAssistance;
};
