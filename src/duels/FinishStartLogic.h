#pragma once
// The finish slow-down trigger: the character entering it runs the finish run
// at _percentSlow of the finish speed (PlayerHandler::AlternativeFinish).
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

class FinishStartLogic : public Engine::Behaviour {
public:
    float PercentSlow() const { return _percentSlow; }
    void SetPercentSlow(float share) { _percentSlow = share; }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    float _percentSlow = 1.0f;
};
