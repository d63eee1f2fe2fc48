/*
 * Each setter stores its value first and then calls Changed(), which passes the joint to the
 * physics world only while it is in it; earlier settings simply wait in the fields.
 */
#include "engine/physics/CharacterJoint.h"

namespace Engine {

void CharacterJoint::SetSwingAxis(Vector3 axis) {
    _swingAxis = axis;
    Changed();
}
void CharacterJoint::SetLowTwistLimit(SoftJointLimit limit) {
    _lowTwist = limit;
    Changed();
}
void CharacterJoint::SetHighTwistLimit(SoftJointLimit limit) {
    _highTwist = limit;
    Changed();
}
void CharacterJoint::SetSwing1Limit(SoftJointLimit limit) {
    _swing1 = limit;
    Changed();
}
void CharacterJoint::SetSwing2Limit(SoftJointLimit limit) {
    _swing2 = limit;
    Changed();
}

}  // namespace Engine
