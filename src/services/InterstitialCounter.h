#pragma once
// Counts every interstitial the kit starts to show (also those that then fail
// to open) into the saved count of interstitials of the current day.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

class InterstitialCounter : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override { _tryShow.Unsubscribe(); }

private:
    Engine::Subscription _tryShow;
};
