/*
 * Ties a joint's stay in the physics world to its enabled state and reports edits while it is
 * there. Setters store before calling Changed(), so the world is told once the new value is
 * readable.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Joint::~Joint() {
    // A joint destroyed while still registered must leave the world before its memory goes.
    if (_entry) Detail::PhysicsWorld::Get().RemoveJoint(*this);
}

void Joint::OnEnable() {
    Detail::PhysicsWorld::Get().AddJoint(*this);
}
void Joint::OnDisable() {
    Detail::PhysicsWorld::Get().RemoveJoint(*this);
}

void Joint::Changed() {
    if (_entry) Detail::PhysicsWorld::Get().JointChanged(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    Changed();
}
void Joint::SetAnchor(Vector3 anchor) {
    _anchor = anchor;
    Changed();
}
void Joint::SetAxis(Vector3 axis) {
    _axis = axis;
    Changed();
}
void Joint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    Changed();
}

}  // namespace Engine
