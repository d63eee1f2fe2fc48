/*
 * Moves an upright capsule by sweeping it through the physics world. Move first resolves overlaps,
 * then sweeps up, across and down, and repeats this without the step lift if the first try lands
 * on something too steep. All of this works on the capsule's centre, and an offset converts from
 * and back to the object's position. The result is stored as the flags, grounded state and
 * velocity that callers read until the next move.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
// Kept between the capsule and whatever stops it, so the next sweep does not start in contact.
constexpr float CONTACT_GAP = 0.002f;

btTransform At(Vector3 p) {
    return btTransform(btQuaternion::getIdentity(), Detail::ToBt(p));
}

float SlopeOf(Vector3 normal) {
    // Rounding can push normal.y just past 1, where acos gives NaN. A flat floor gives 0 degrees
    // and a vertical wall 90.
    return std::acos(std::clamp(normal.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
}  // namespace

void CharacterController::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}
void CharacterController::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

ColliderShape CharacterController::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = _radius;
    s.height = _height;
    s.direction = 1;
    return s;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    Transform& t = GetTransform();
    if (!IsInWorld()) {
        t.SetPosition(t.Position() + motion);
        _flags = CollisionFlags::None;
        return _flags;
    }
    auto& world = Detail::PhysicsWorld::Get();
    auto* shape = static_cast<btConvexShape*>(world.ControllerShape(*this));
    if (!shape) return CollisionFlags::None;
    Vector3 offset = t.Rotation() * Vector3::Scale(Center(), t.LossyScale());
    Vector3 start = t.Position() + offset;
    // Overlaps are resolved before the sweeps, which then start from a freed position.
    Vector3 pos = start + world.Depenetrate(*this, *shape, At(start));

    // Sweeps from pos along delta; moves as far as it can and returns the hit normal.
    Vector3 point;
    auto sweep = [&](Vector3 delta, Vector3& normal) {
        float length = delta.Magnitude();
        if (length < 1e-6f) return false;
        float fraction = 1;
        if (!world.SweepSolid(*this, *shape, At(pos), At(pos + delta), fraction, normal, point)) {
            pos += delta;
            return false;
        }
        // A sweep of 0.06 hit halfway travels 0.03 - 0.002 = 0.028. Clamping at zero prevents a
        // backward move when the surface is nearer than the gap.
        float travel = std::max(0.0f, fraction * length - CONTACT_GAP);
        pos += delta * (travel / length);
        return true;
    };

    auto* capsule = static_cast<btCapsuleShape*>(shape);
    // Taken before any lift, so climbable heights are measured from where the move began. Bullet's
    // half height leaves out the caps, hence the added radius.
    float feet = pos.y - capsule->getHalfHeight() - capsule->getRadius();
    Vector3 horizontal(motion.x, 0, motion.z);
    bool walking = horizontal.SqrMagnitude() > _minMoveDistance * _minMoveDistance;
    float up = std::max(motion.y, 0.0f);
    Vector3 base = pos;

    // One attempt: up (the motion's rise plus the lift), across, then down again.
    auto attempt = [&](float lift, bool& steepLanding) {
        pos = base;
        steepLanding = false;
        CollisionFlags result = CollisionFlags::None;
        Vector3 normal;
        float before = pos.y;
        // Only a ceiling that cuts into the motion's own rise counts as Above; one that merely
        // shortens the step lift does not.
        if (sweep(Vector3(0, up + lift, 0), normal) && up > 0 && pos.y - before < up)
            result = result | CollisionFlags::Above;
        float lifted = std::max(0.0f, pos.y - before - up);

        // Across: slide along what blocks. Walkable slopes touched no higher than the
        // step offset above the feet are climbed; the rest act as walls.
        Vector3 remaining = horizontal;
        // Each pass spends the distance travelled and bends the rest along the surface; four
        // passes bound the work in tight corners.
        for (int i = 0; i < 4 && remaining.SqrMagnitude() > 1e-10f; ++i) {
            Vector3 from = pos;
            if (!sweep(remaining, normal)) break;
            result = result | CollisionFlags::Sides;
            remaining = remaining - (pos - from);
            if (SlopeOf(normal) <= _slopeLimit && normal.y > 0 &&
                point.y <= feet + _stepOffset + CONTACT_GAP) {
                // Removing the part that points into the slope turns level motion uphill: on a 30
                // degree slope, 1 forward becomes 0.75 forward and 0.43 up.
                remaining = remaining - normal * Vector3::Dot(remaining, normal);
            } else {
                // The normal is flattened so that a steep face only deflects sideways and cannot
                // push the capsule up. A normal with almost no level part gives no direction to
                // slide in, so the loop ends.
                Vector3 wall(normal.x, 0, normal.z);
                if (wall.SqrMagnitude() < 1e-8f) break;
                wall = wall.Normalized();
                remaining = remaining - wall * Vector3::Dot(remaining, wall);
            }
        }

        // Down: back by the lift plus the motion's fall.
        float down = lifted + std::max(-motion.y, 0.0f);
        if (down > 0 && sweep(Vector3(0, -down, 0), normal)) {
            if (SlopeOf(normal) <= _slopeLimit) {
                result = result | CollisionFlags::Below;
            } else {
                result = result | CollisionFlags::Sides;
                steepLanding = lifted > 0;
            }
        }
        return result;
    };
    bool steep = false;
    CollisionFlags flags = attempt(walking ? _stepOffset : 0.0f, steep);
    // A step up that lands on an edge or a steep face is no step: walk without it.
    if (steep) flags = attempt(0.0f, steep);

    t.SetPosition(pos - offset);
    world.ControllerMoved(*this);
    float dt = Time::DeltaTime();
    // Measured from the position before overlaps were resolved, so that push counts too; a zero
    // delta gives zero instead of a division.
    _velocity = dt > 0 ? (pos - start) / dt : Vector3::Zero();
    _grounded = HasFlag(flags, CollisionFlags::Below);
    _flags = flags;
    return flags;
}

}  // namespace Engine
