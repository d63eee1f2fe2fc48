#pragma once
// Lets the body turn about the axis only, optionally within limits (degrees)
// and driven by a motor.
#include "engine/physics/Joint.h"

namespace Engine {

struct JointLimits {
    float min = 0.0f;  // degrees
    float max = 0.0f;
};

struct JointMotor {
    float targetVelocity = 0.0f;  // degrees per second
    float force = 0.0f;
};

class HingeJoint : public Joint {
public:
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    JointLimits Limits() const { return _limits; }
    void SetLimits(JointLimits limits);
    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    JointMotor Motor() const { return _motor; }
    void SetMotor(JointMotor motor);
    // Current angle about the axis in degrees (0 when not in the world).
    float Angle() const;

private:
    bool _useLimits = false;
    JointLimits _limits;
    bool _useMotor = false;
    JointMotor _motor;
};

}  // namespace Engine
