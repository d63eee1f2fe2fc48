#pragma once
// A sphere or capsule that secondary-motion chains keep their bones out of.
// Centre is in the object's local space; Direction is the capsule's axis
// (0 x, 1 y, 2 z); a Height of at most twice the Radius makes a sphere.
// Radius and height scale with the object's largest scale component.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class SecondaryMotionCollider : public Behaviour {
public:
    int Direction() const { return _direction; }
    // Values outside 0..2 count as y.
    void SetDirection(int axis) { _direction = (axis >= 0 && axis <= 2) ? axis : 1; }
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 c) { _center = c; }
    float Radius() const { return _radius; }
    void SetRadius(float r) { _radius = Mathf::Max(0.0f, r); }
    float Height() const { return _height; }
    void SetHeight(float h) { _height = Mathf::Max(0.0f, h); }

    // Pushes a particle of the given radius out of the shape; true when it moved.
    bool Collide(Vector3& position, float particleRadius) const;
    // Distance from the point to the shape's surface (negative inside).
    float SignedDistance(Vector3 point) const;

private:
    void Segment(Vector3& a, Vector3& b, float& radius) const;

    int _direction = 1;
    Vector3 _center{};
    float _radius = 0.5f;
    float _height = 0.0f;
};

}  // namespace Engine
