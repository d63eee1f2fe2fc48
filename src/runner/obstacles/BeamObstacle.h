#pragma once
// A balance beam: entering its trigger offers the way from the beam's start to
// its end (a Beam way that a character below health 40 takes) and closes the
// trigger, so the beam is offered once.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/obstacles/IPositiveObstacle.h"

class BeamObstacle : public Engine::Behaviour, public IPositiveObstacle {
public:
    // The health from which a character ignores the beam.
    static constexpr int MORE_THEN_PLAYER_HEALTH = 40;

    void SetStartPoint(Engine::Transform* point) { _startPoint = point; }
    void SetEndPoint(Engine::Transform* point) { _endPoint = point; }
    void SetColider(Engine::Collider* collider) { _colider = collider; }
    void SetColiderTrigger(Engine::Collider* trigger) { _coliderTrigger = trigger; }
    Engine::Collider* Colider() const { return _colider.Get(); }
    Engine::Collider* ColiderTrigger() const { return _coliderTrigger.Get(); }

    std::shared_ptr<ObstaclePosition> GetPositionWay(PlayerHandler& player) override;
    // Opens the entry trigger again.
    void Reset();

private:
    Engine::Ref<Engine::Transform> _startPoint;
    Engine::Ref<Engine::Transform> _endPoint;
    Engine::Ref<Engine::Collider> _colider;
    Engine::Ref<Engine::Collider> _coliderTrigger;
};
