#pragma once
// An agent that walks its object over a walkable area to a destination, on
// game time (in Update).
//
// - SetDestination plans at once (no pending state): the path's corners, the
//   remaining distance along them and the status are known on return. A
//   destination off the floor is moved to the nearest walkable point.
// - Each frame the agent speeds up (Acceleration) toward Speed along the
//   path, brakes so as to stop at the end (AutoBraking), turns its object
//   toward where it goes at AngularSpeed degrees per second, and stops with
//   zero velocity once the remaining distance is at most StoppingDistance.
//   It keeps its path after arriving (HasPath stays true, the remaining
//   distance reads what is left: zero at the end).
// - IsStopped halts the agent in place at once and keeps its path;
//   clearing it walks on. ResetPath forgets the path.
// - A disabled agent does not move; SetDestination on it returns false.
//   Disabling forgets the path.
#include <memory>

#include "engine/nav/NavArea.h"
#include "engine/nav/NavPath.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class NavMeshAgent : public Behaviour {
public:
    float Speed() const { return _speed; }
    void SetSpeed(float v) { _speed = Mathf::Max(0.0f, v); }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float v) { _acceleration = Mathf::Max(0.0f, v); }
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float v) { _angularSpeed = Mathf::Max(0.0f, v); }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float v) { _stoppingDistance = Mathf::Max(0.0f, v); }
    float Radius() const { return _radius; }
    void SetRadius(float v) { _radius = Mathf::Max(0.0f, v); }
    bool AutoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool v) { _autoBraking = v; }
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool v) { _updateRotation = v; }
    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool v);

    // The area walked on: the agent's own, else NavMesh::Area().
    std::shared_ptr<const NavArea> Area() const;
    void SetArea(std::shared_ptr<const NavArea> area) { _area = std::move(area); }
    bool IsOnNavMesh() const;

    bool SetDestination(Vector3 target);
    Vector3 Destination() const { return _destination; }
    bool HasPath() const { return _hasPath; }
    bool PathPending() const { return false; }
    const NavPath& Path() const { return _path; }
    NavPathStatus PathStatus() const { return _path.Status(); }
    // Distance left along the path from the agent; zero without a path.
    float RemainingDistance() const;
    Vector3 Velocity() const { return _velocity; }
    // The corner the agent is heading for (its own position without a path).
    Vector3 SteeringTarget() const;
    void ResetPath();
    // Moves the agent to a point at once (onto the floor), forgetting its path.
    bool Warp(Vector3 position);

    void OnDisable() override;
    void Update() override;

private:
    void Step(float dt);

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    bool _autoBraking = true;
    bool _updateRotation = true;
    bool _isStopped = false;

    std::shared_ptr<const NavArea> _area;
    NavPath _path;
    size_t _nextCorner = 0;
    bool _hasPath = false;
    Vector3 _destination{};
    Vector3 _velocity{};
    float _currentSpeed = 0.0f;
};

}  // namespace Engine
