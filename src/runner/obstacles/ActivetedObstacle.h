#pragma once
// The trigger in front of a punching rival: a body tagged "Player" entering it
// wakes the rival (GirlPunchObstacle::ActivateGirl).
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/GirlPunchObstacle.h"

class ActivetedObstacle : public Engine::Behaviour {
public:
    void SetGirlPunchObstacle(GirlPunchObstacle* girl) { _girlPunchObstacle = girl; }
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<GirlPunchObstacle> _girlPunchObstacle;
};
