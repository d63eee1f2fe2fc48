#pragma once
// A rigid body: moves its object (and the colliders on it and on children
// without a body of their own) by the physics step, at the fixed delta and
// without interpolation. Dynamic or kinematic; gravity on or off per body.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

namespace Detail {
struct BodyEntry;
class PhysicsWorld;
}  // namespace Detail

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) | int(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (int(set) & int(flag)) == int(flag);
}

class Rigidbody : public Behaviour {
public:
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Linear drag: the velocity shrinks by 1 / (1 + drag * dt) each step.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool FreezeRotation() const { return HasFlag(_constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second, world space.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    // The body's pose (the object's world pose as of the last step or teleport).
    Vector3 Position() const;
    // Teleports the body (and its object) at once.
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    // Moves the body to the pose during the next step: a kinematic body sweeps
    // there with the matching velocity (it pushes dynamic bodies); a dynamic body
    // is placed there, keeping its velocity.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // World velocity of the body at a world point.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // Centre of mass relative to the body's position, in its rotation frame
    // (the volume-weighted centre of its colliders).
    Vector3 CenterOfMass() const;
    Vector3 WorldCenterOfMass() const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::PhysicsWorld;
    void Changed();
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vector3 _velocity;         // kept while not in the world
    Vector3 _angularVelocity;  // likewise
    Detail::BodyEntry* _entry = nullptr;
};

}  // namespace Engine
