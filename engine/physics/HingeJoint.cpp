/*
 * Limits and motor values are kept even while their use flags are off, so flag and values can be
 * set in either order; every setter ends in Changed().
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void HingeJoint::SetUseLimits(bool use) {
    _useLimits = use;
    Changed();
}
void HingeJoint::SetLimits(JointLimits limits) {
    _limits = limits;
    Changed();
}
void HingeJoint::SetUseMotor(bool use) {
    _useMotor = use;
    Changed();
}
void HingeJoint::SetMotor(JointMotor motor) {
    _motor = motor;
    Changed();
}
float HingeJoint::Angle() const {
    return IsInWorld() ? Detail::PhysicsWorld::Get().HingeAngle(*this) : 0.0f;
}

}  // namespace Engine
