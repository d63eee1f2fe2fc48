/*
 * Plans a path once in SetDestination, then walks the object along its corners a little in each
 * Update. The corner index is the shared cursor: planning sets it to 1, Step advances it, and
 * RemainingDistance and SteeringTarget read from it. The current speed carries over between steps,
 * so acceleration builds on the frame before.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

std::shared_ptr<const NavArea> NavMeshAgent::Area() const {
    return _area ? _area : NavMesh::Area();
}

bool NavMeshAgent::IsOnNavMesh() const {
    auto area = Area();
    return area && area->IsWalkable(GetTransform().Position());
}

void NavMeshAgent::SetIsStopped(bool v) {
    _isStopped = v;
    if (v) {
        _velocity = Vector3::Zero();
        _currentSpeed = 0.0f;
    }
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    auto area = Area();
    if (!IsActiveAndEnabled() || !area) {
        Log::Warning("SetDestination on an agent that is disabled or has no walkable area: " + Name());
        return false;
    }
    NavPath path = area->CalculatePath(GetTransform().Position(), target, _radius);
    if (path.Status() == NavPathStatus::Invalid || path.Corners().empty()) {
        // A failed plan also drops the old path, so the agent does not walk on to its previous
        // destination.
        ResetPath();
        return false;
    }
    _path = std::move(path);
    // A Partial path is accepted too, so this can differ from the requested target.
    _destination = _path.Corners().back();
    // Corner 0 is the start, where the agent already stands.
    _nextCorner = 1;
    _hasPath = true;
    return true;
}

float NavMeshAgent::RemainingDistance() const {
    if (!_hasPath) return 0.0f;
    const auto& corners = _path.Corners();
    Vector3 at = GetTransform().Position();
    float distance = 0.0f;
    // With corners (3, 0, 0) and (3, 0, 4) left and the agent at the origin, this adds 3 and 4 to
    // give 7.
    for (size_t i = _nextCorner; i < corners.size(); ++i) {
        distance += Vector3::Distance(at, corners[i]);
        at = corners[i];
    }
    return distance;
}

Vector3 NavMeshAgent::SteeringTarget() const {
    if (!_hasPath || _nextCorner >= _path.Corners().size()) return GetTransform().Position();
    return _path.Corners()[_nextCorner];
}

void NavMeshAgent::ResetPath() {
    _path.Clear();
    _hasPath = false;
    _nextCorner = 0;
    _velocity = Vector3::Zero();
    _currentSpeed = 0.0f;
}

bool NavMeshAgent::Warp(Vector3 position) {
    auto area = Area();
    Vector3 placed;
    // The old path is dropped only after a point is found, so a failed warp leaves the agent
    // walking.
    if (!area || !area->SamplePosition(position, Mathf::Infinity, placed)) return false;
    ResetPath();
    GetTransform().SetPosition(placed);
    return true;
}

void NavMeshAgent::OnDisable() {
    ResetPath();
}

void NavMeshAgent::Update() {
    float dt = Time::DeltaTime();
    if (dt > 0.0f) Step(dt);
}

void NavMeshAgent::Step(float dt) {
    if (!_hasPath || _isStopped) {
        _velocity = Vector3::Zero();
        _currentSpeed = 0.0f;
        return;
    }
    Transform& t = GetTransform();
    float remaining = RemainingDistance();
    if (remaining <= _stoppingDistance || _nextCorner >= _path.Corners().size()) {
        _velocity = Vector3::Zero();
        _currentSpeed = 0.0f;
        return;
    }
    float wanted = _speed;
    // Caps the speed at what can still be shed in the distance left, v = sqrt(2ad). With
    // acceleration 8 and 1 unit left the cap is 4, so the default speed of 3.5 starts to brake at
    // about 0.77. The early return above keeps the root's argument positive.
    if (_autoBraking && _acceleration > 0.0f)
        wanted = Mathf::Min(wanted, Mathf::Sqrt(2.0f * _acceleration * (remaining - _stoppingDistance)));
    _currentSpeed = Mathf::MoveTowards(_currentSpeed, wanted, _acceleration * dt);
    // Without acceleration MoveTowards could not change the speed, so the agent takes the wanted
    // speed at once.
    if (_acceleration <= 0.0f) _currentSpeed = wanted;
    // Walk that far along the corners (never past the stopping point).
    float travel = Mathf::Min(_currentSpeed * dt, remaining - _stoppingDistance);
    Vector3 position = t.Position();
    Vector3 heading = Vector3::Zero();
    const auto& corners = _path.Corners();
    // Distance left over at a corner goes into the next leg: travel 0.5 with a leg of 0.2 reaches
    // the corner and goes 0.3 beyond it. Legs near zero keep the previous heading instead of
    // dividing by almost nothing.
    while (travel > 0.0f && _nextCorner < corners.size()) {
        Vector3 to = corners[_nextCorner] - position;
        float leg = to.Magnitude();
        if (leg > 1e-6f) heading = to / leg;
        if (leg <= travel) {
            position = corners[_nextCorner];
            travel -= leg;
            ++_nextCorner;
        } else {
            position += heading * travel;
            travel = 0.0f;
        }
    }
    // Arrived at the end: the last corner counts as passed.
    if (_nextCorner >= corners.size()) _nextCorner = corners.size();
    t.SetPosition(position);
    _velocity = heading * _currentSpeed;
    // RemainingDistance reads the transform, so this must follow SetPosition. The tolerance
    // absorbs rounding that could leave the agent just outside the stopping distance.
    if (RemainingDistance() <= _stoppingDistance + 1e-5f && _stoppingDistance > 0.0f)
        _velocity = Vector3::Zero();
    if (_nextCorner >= corners.size()) {
        _velocity = Vector3::Zero();
        _currentSpeed = 0.0f;
    }
    if (_updateRotation && heading.SqrMagnitude() > 0.0f) {
        // Height is dropped so that the object turns about the vertical only; a purely vertical
        // heading gives no direction to face and is skipped.
        Vector3 flat(heading.x, 0.0f, heading.z);
        if (flat.SqrMagnitude() > 1e-8f)
            t.SetRotation(
                Quaternion::RotateTowards(t.Rotation(), Quaternion::LookRotation(flat), _angularSpeed * dt));
    }
}

}  // namespace Engine
