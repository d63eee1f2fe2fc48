/*
 * Treats the collider as a segment with a radius around it, in world space. Segment derives that
 * shape afresh from the transform on each query, and both queries measure from the closest point
 * on it.
 */
#include "engine/anim/SecondaryMotionCollider.h"

#include "engine/scene/Transform.h"

namespace Engine {

namespace {
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len = ab.SqrMagnitude();
    // A sphere's segment has no length, so its start point is used instead of dividing by zero.
    float t = len > 0.0f ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / len) : 0.0f;
    return a + ab * t;
}
}  // namespace

void SecondaryMotionCollider::Segment(Vector3& a, Vector3& b, float& radius) const {
    const Transform& t = GetTransform();
    Vector3 s = t.LossyScale();
    float scale = Mathf::Max({Mathf::Abs(s.x), Mathf::Abs(s.y), Mathf::Abs(s.z)});
    radius = _radius * scale;
    Vector3 centre = t.TransformPoint(_center);
    // Height includes both round caps: height 3 and radius 0.5 give a half length of 1, while
    // height 0 clamps to 0, a sphere.
    float half = Mathf::Max(0.0f, _height * 0.5f - _radius) * scale;
    Vector3 axis =
        _direction == 0 ? Vector3::Right() : (_direction == 2 ? Vector3::Forward() : Vector3::Up());
    Vector3 along = t.TransformDirection(axis) * half;
    a = centre - along;
    b = centre + along;
}

float SecondaryMotionCollider::SignedDistance(Vector3 point) const {
    Vector3 a, b;
    float radius;
    Segment(a, b, radius);
    return Vector3::Distance(point, ClosestOnSegment(a, b, point)) - radius;
}

bool SecondaryMotionCollider::Collide(Vector3& position, float particleRadius) const {
    Vector3 a, b;
    float radius;
    Segment(a, b, radius);
    Vector3 closest = ClosestOnSegment(a, b, position);
    Vector3 out = position - closest;
    float reach = radius + particleRadius;
    float distance = out.Magnitude();
    if (distance >= reach) return false;
    Vector3 direction = distance > 1e-6f ? out / distance : Vector3::Up();
    // With radii 0.5 and 0.05, a particle 0.3 from the segment moves out to 0.55 along the same
    // line.
    position = closest + direction * reach;
    return true;
}

}  // namespace Engine
