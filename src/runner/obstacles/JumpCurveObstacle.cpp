/*
 * Turns a contact into a filled-in jump way and then closes the trigger, which Update reopens by
 * comparing game time with the moment of the offer. The way is a snapshot of the duration and
 * first landing position, while its list of landing points still refers to the live transforms.
 */
#include "runner/obstacles/JumpCurveObstacle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "runner/PlayerHandler.h"

bool JumpCurveObstacle::ApplyCurves(float health) {
    Engine::Transform* first = _endPoint.empty() ? nullptr : _endPoint.front().Get();
    if (!first) return false;
    _duration = _animatorCurveDuration.Evaluate(health);
    Engine::Vector3 local = first->LocalPosition();
    local.z = _animatorCurveDirectionZ.Evaluate(health);
    first->SetLocalPosition(local);
    return true;
}

std::shared_ptr<ObstaclePosition> JumpCurveObstacle::GetPositionWay(PlayerHandler& player) {
    for (auto& object : _deactiveObjects)
        if (Engine::GameObject* go = object.Get()) go->SetActive(false);
    // This has to run before the way is filled, since it changes both `_duration` and the first
    // landing point. If that point is missing, the old duration stays and the way is still
    // offered.
    if (_isCurve && !ApplyCurves(player.GetWeight())) Engine::Log::Warning("ERROR JUMP FINISH");
    auto way = std::make_shared<ObstaclePosition>();
    way->StartPosition = GetTransform().Position();
    if (!_endPoint.empty())
        if (Engine::Transform* first = _endPoint.front().Get()) way->EndPosition = first->Position();
    way->MultiplyEnd = _endPoint;
    way->Duration = _duration;
    way->TypeObstacle = _typeObstaclePositiv;
    way->ColliderObstacle = _colider;
    way->Damage = _damageJump;
    way->MoreThenPlayerHealth = _breakHealth;
    way->isRotate = _isRotateJump;
    way->isVibro = _isVibro;
    _timeReset = Engine::Time::GameTime();
    if (Engine::Collider* collider = _colider.Get()) collider->SetEnabled(false);
    return way;
}

void JumpCurveObstacle::Update() {
    Engine::Collider* collider = _colider.Get();
    // The disabled collider itself marks the waiting time, so no separate flag is kept; an enabled
    // one is left alone.
    if (collider && !collider->Enabled() && Engine::Time::GameTime() - _timeReset > _durationReset)
        collider->SetEnabled(true);
}
