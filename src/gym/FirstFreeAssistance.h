#pragma once
// The badge on the hire button: the free look while no hire was ever made
// (Saves.BuyAssistance below FREE_PURCHASES), the regular look after. It
// follows the saved count while enabled until the first hire, then stops.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class FirstFreeAssistance : public Engine::Behaviour {
public:
    static constexpr int FREE_PURCHASES = 1;

    // Set in the scene.
    Engine::Ref<Engine::GameObject> _free;
    Engine::Ref<Engine::GameObject> _regular;

    static bool IsFree(int purchasedAssistanceTimes) { return purchasedAssistanceTimes < FREE_PURCHASES; }
    void UpdateVisualState(bool isFree);
    void OnChangeBuyAssistance(int purchasedAssistanceTimes);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _buyAssistance;
};
