/*
 * Looks the body up once in Awake and pushes it in FixedUpdate, on top of gravity the body already
 * has; without a body nothing happens.
 */
#include "core/flow/PhysicsGravity.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

void PhysicsGravity::Awake() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
}

void PhysicsGravity::FixedUpdate() {
    if (Engine::Rigidbody* body = _rigidbody.Get())
        body->AddForce(Engine::Physics::Gravity() * _upGravity, Engine::ForceMode::Acceleration);
}
