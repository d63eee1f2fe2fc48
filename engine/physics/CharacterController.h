#pragma once
// A capsule moved by Move(motion) rather than by forces: it slides along
// static and kinematic colliders, climbs steps up to the step offset, stops at
// slopes steeper than the slope limit, and is grounded when its last move
// ended on walkable ground. It counts as a kinematic body for triggers. A
// moving platform carries it by calling Move with its own displacement.
#include "engine/physics/Collider.h"

namespace Engine {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(int(a) | int(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (int(set) & int(flag)) != 0;
}

class CharacterController : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float offset) { _stepOffset = offset < 0 ? 0 : offset; }
    // Degrees.
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    // How far below the capsule ground still counts as touched.
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float width) { _skinWidth = width < 0.001f ? 0.001f : width; }
    float MinMoveDistance() const { return _minMoveDistance; }
    void SetMinMoveDistance(float distance) { _minMoveDistance = distance; }

    // Moves by `motion` (world units), sliding along what it meets.
    CollisionFlags Move(Vector3 motion);
    bool IsGrounded() const { return _grounded; }
    CollisionFlags GetCollisionFlags() const { return _flags; }
    // The displacement of the last move divided by the delta time.
    Vector3 Velocity() const { return _velocity; }

    ColliderShape Describe() const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    float _stepOffset = 0.3f;
    float _slopeLimit = 45.0f;
    float _skinWidth = 0.08f;
    float _minMoveDistance = 0.001f;
    bool _grounded = false;
    CollisionFlags _flags = CollisionFlags::None;
    Vector3 _velocity;
};

}  // namespace Engine
