#pragma once
// A ball joint with angular limits, for limbs: twist about the axis between a
// low and a high limit, swing about the swing axis and about the third axis
// within symmetric limits (degrees).
#include "engine/physics/Joint.h"

namespace Engine {

struct SoftJointLimit {
    float limit = 0.0f;  // degrees
};

class CharacterJoint : public Joint {
public:
    Vector3 SwingAxis() const { return _swingAxis; }
    void SetSwingAxis(Vector3 axis);
    SoftJointLimit LowTwistLimit() const { return _lowTwist; }
    void SetLowTwistLimit(SoftJointLimit limit);
    SoftJointLimit HighTwistLimit() const { return _highTwist; }
    void SetHighTwistLimit(SoftJointLimit limit);
    SoftJointLimit Swing1Limit() const { return _swing1; }
    void SetSwing1Limit(SoftJointLimit limit);
    SoftJointLimit Swing2Limit() const { return _swing2; }
    void SetSwing2Limit(SoftJointLimit limit);

private:
    Vector3 _swingAxis = Vector3::Up();
    SoftJointLimit _lowTwist{-20.0f};
    SoftJointLimit _highTwist{70.0f};
    SoftJointLimit _swing1{40.0f};
    SoftJointLimit _swing2{40.0f};
};

}  // namespace Engine
