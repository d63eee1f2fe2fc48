/*
 * Routes a body's state either to its simulation entry or, while _entry is null, to the
 * component's own fields and transform. Enabling adds the body to the physics world and disabling
 * removes it; mass and kinematic changes are reported to the world while an entry exists. Forces
 * need an entry, a non-kinematic body and a successful Prepare, otherwise they are dropped without
 * an error. Pose reads go through the centre-of-mass offset, because the engine's body origin sits
 * at the centre of mass and not at the object's origin.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

using Detail::FromBt;
using Detail::ToBt;

Rigidbody::~Rigidbody() {
    // Covers a body destroyed while it still has an entry, which would otherwise keep pointing at
    // a dead component.
    if (_entry) Detail::PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    Detail::PhysicsWorld::Get().AddBody(*this);
}
void Rigidbody::OnDisable() {
    Detail::PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::Changed() {
    if (_entry) Detail::PhysicsWorld::Get().BodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats zero mass as static, so the mass stays at or above 0.0001; a NaN fails the
    // comparison and ends there too.
    _mass = mass > 1e-4f ? mass : 1e-4f;
    Changed();
}
void Rigidbody::SetDrag(float drag) {
    // With the step factor 1 / (1 + drag * dt), a drag of -50 at 0.02 s would divide by zero,
    // hence the clamp.
    _drag = drag < 0 ? 0 : drag;
}
void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag < 0 ? 0 : drag;
}
void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    // A sleeping body is not integrated, so it would keep hanging in place after gravity is
    // switched on.
    WakeUp();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    Changed();
}
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
}
void Rigidbody::SetFreezeRotation(bool freeze) {
    // Touches the three rotation bits and keeps the position bits: FreezePositionY (4) becomes 116
    // and returns to 4. Unfreezing also clears a single rotation axis frozen earlier.
    _constraints = freeze
                       ? RigidbodyConstraints(int(_constraints) | int(RigidbodyConstraints::FreezeRotation))
                       : RigidbodyConstraints(int(_constraints) & ~int(RigidbodyConstraints::FreezeRotation));
}

Vector3 Rigidbody::Velocity() const {
    return _entry ? FromBt(_entry->body->getLinearVelocity()) : _velocity;
}
void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!_entry) {
        _velocity = velocity;
        return;
    }
    _entry->body->setLinearVelocity(ToBt(velocity));
    // A zero velocity leaves a sleeping body asleep; any other value must wake it or the body
    // would not move.
    if (velocity.SqrMagnitude() > 0) _entry->body->activate(true);
}
Vector3 Rigidbody::AngularVelocity() const {
    return _entry ? FromBt(_entry->body->getAngularVelocity()) : _angularVelocity;
}
void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!_entry) {
        _angularVelocity = velocity;
        return;
    }
    _entry->body->setAngularVelocity(ToBt(velocity));
    if (velocity.SqrMagnitude() > 0) _entry->body->activate(true);
}

Vector3 Rigidbody::Position() const {
    if (!_entry || !_entry->inWorld) return GetTransform().Position();
    const btTransform& w = _entry->body->getWorldTransform();
    // Takes the rotated centre offset back off: with com (0, 1, 0), no rotation and the body's
    // origin at y = 5, the object is at y = 4.
    return FromBt(w.getOrigin()) - FromBt(w.getRotation()) * _entry->com;
}
Quaternion Rigidbody::Rotation() const {
    if (!_entry || !_entry->inWorld) return GetTransform().Rotation();
    return FromBt(_entry->body->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
    Detail::PhysicsWorld::Get().SyncTransforms();
}
void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
    Detail::PhysicsWorld::Get().SyncTransforms();
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!_entry) {
        GetTransform().SetPosition(position);
        return;
    }
    // Only records the request, so a second call before it is consumed replaces the first.
    _entry->hasMovePosition = true;
    _entry->movePosition = position;
}
void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!_entry) {
        GetTransform().SetRotation(rotation);
        return;
    }
    _entry->hasMoveRotation = true;
    _entry->moveRotation = rotation.Normalized();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!_entry || _isKinematic || !Detail::PhysicsWorld::Get().Prepare(*this)) return;
    btRigidBody& b = *_entry->body;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: 3 m/s² on a 2 kg body
            // applies 6 N.
            b.applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            // An impulse changes the velocity at once, while a force accumulates until the step.
            b.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b.applyCentralImpulse(f * _mass);
            break;
    }
    b.activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!_entry || _isKinematic || !Detail::PhysicsWorld::Get().Prepare(*this)) return;
    btRigidBody& b = *_entry->body;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(t);
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(t);
            break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Rotation has an inertia tensor in place of a single mass. The angular factor masks
            // locked axes first, because setAngularVelocity does not apply it.
            btVector3 change = t * b.getAngularFactor();
            if (mode == ForceMode::Acceleration)
                b.applyTorque(b.getInvInertiaTensorWorld().inverse() * change);
            else
                b.setAngularVelocity(b.getAngularVelocity() + change);
            break;
        }
    }
    b.activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!_entry || _isKinematic || !Detail::PhysicsWorld::Get().Prepare(*this)) return;
    btRigidBody& b = *_entry->body;
    // Bullet expects the lever arm from the centre of mass, not a world position.
    btVector3 rel = ToBt(position) - b.getCenterOfMassPosition();
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b.applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            b.applyForce(f * _mass, rel);
            break;
        case ForceMode::Impulse:
            b.applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            b.applyImpulse(f * _mass, rel);
            break;
    }
    b.activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // Velocity at a point is v + w x r; without an entry, r is measured from the object's position
    // instead of the centre of mass.
    if (!_entry) return _velocity + Vector3::Cross(_angularVelocity, worldPoint - GetTransform().Position());
    btRigidBody& b = *_entry->body;
    return FromBt(b.getVelocityInLocalPoint(ToBt(worldPoint) - b.getCenterOfMassPosition()));
}

Vector3 Rigidbody::CenterOfMass() const {
    // FlushStructure comes before the read of com, and _entry is tested again after it.
    if (_entry) Detail::PhysicsWorld::Get().FlushStructure();
    return _entry ? _entry->com : Vector3::Zero();
}
Vector3 Rigidbody::WorldCenterOfMass() const {
    return Position() + Rotation() * CenterOfMass();
}

bool Rigidbody::IsSleeping() const {
    return _entry && _entry->inWorld && _entry->body->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::Sleep() {
    if (!_entry || _isKinematic) return;
    Detail::PhysicsWorld::Get().FlushStructure();
    btRigidBody& b = *_entry->body;
    // Clearing both velocities first lets the body wake from rest rather than resume its old
    // motion.
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setActivationState(ISLAND_SLEEPING);
}
void Rigidbody::WakeUp() {
    if (_entry && !_isKinematic) _entry->body->activate(true);
}

}  // namespace Engine
