/*
 * Samples the ground normal by raycasts that run only within a time window around collision
 * changes. The collision callbacks remember the other collider and restart the window, and Update
 * takes over the casting once no collider is remembered.
 */
#include "runner/SurfaceSlider.h"

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

bool SurfaceSlider::GroundRay(Engine::Vector3 origin) {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin, Engine::Vector3(0.0f, -1.0f, 0.0f), hit, RAY_LENGTH,
                                  Engine::LayerMask::GetMask({GROUND_LAYER})))
        return false;
    _normal = hit.Normal();
    return true;
}

// Reads the first contact only and leaves origin untouched on failure, so callers must test the
// result before using it.
bool SurfaceSlider::ContactOrigin(const Engine::Collision& collision, Engine::Vector3& origin) {
    if (collision.ContactCount() == 0) return false;
    const Engine::Collider* own = collision.GetContact(0).ThisCollider();
    if (!own) return false;
    origin = own->GetBounds().Center();
    return true;
}

// With a duration of 1, a window restarted at 5.0 closes at 6.0.
bool SurfaceSlider::Refreshing() const {
    return Engine::Time::GameTime() - _timeCollisionStay < _durationCollisionStay;
}

void SurfaceSlider::OnCollisionEnter(const Engine::Collision& collision) {
    _lastCollision = collision.GetCollider();
    Engine::Vector3 origin;
    if (ContactOrigin(collision, origin) && GroundRay(origin)) _timeCollisionStay = Engine::Time::GameTime();
}

// Does not restart the window, so a long contact stops casting and keeps its last normal.
void SurfaceSlider::OnCollisionStay(const Engine::Collision& collision) {
    _lastCollision = collision.GetCollider();
    Engine::Vector3 origin;
    if (Refreshing() && ContactOrigin(collision, origin)) GroundRay(origin);
}

void SurfaceSlider::OnCollisionExit(const Engine::Collision& collision) {
    // When crossing from one collider to another, the new one may be remembered before the old one
    // exits; that late exit must not clear it.
    if (collision.GetCollider() != _lastCollision.Get()) return;
    _lastCollision = nullptr;
    _timeCollisionStay = Engine::Time::GameTime();
}

void SurfaceSlider::Update() {
    if (Refreshing() && !_lastCollision) GroundRay(GetTransform().Position());
}
