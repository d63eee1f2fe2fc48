/*
 * A static front for the single physics world: settings are read and written straight in its
 * fields, and queries are turned into calls on it. Volume queries first build a temporary Bullet
 * shape, which lives on the stack for just that call. Nothing is stored here, so all state goes
 * with the world when Reset() destroys it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using Detail::PhysicsWorld;
using Detail::ToBt;

Vector3 Physics::Gravity() {
    return PhysicsWorld::Get().gravity;
}
void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Get().gravity = gravity;
}
bool Physics::QueriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Each layer is a bit in a 32-bit mask, and shifting by a negative count or by 32 or more is
    // undefined, so other layers are ignored without an error.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    auto& w = PhysicsWorld::Get();
    if (ignore) {
        // Both rows are changed to keep the matrix symmetric, so a lookup gives the same answer in
        // either order. For layers 8 and 9 this clears bit 9 of row 8 and bit 8 of row 9.
        w.layerCollides[layer1] &= ~(1u << layer2);
        w.layerCollides[layer2] &= ~(1u << layer1);
    } else {
        w.layerCollides[layer1] |= 1u << layer2;
        w.layerCollides[layer2] |= 1u << layer1;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    // The last two arguments are the outputs, one for a single hit and one for a list. With both
    // null the caller learns only whether something was hit.
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, q, nullptr, nullptr);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, q, &hit, nullptr);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(ray.Origin(), ray.Direction(), hit, maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits;
    PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, q, nullptr, &hits);
    return hits;
}
bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction q) {
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, layerMask, q, &hit);
}
std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    // Written as a negated test so that NaN is turned away along with zero and negative radii;
    // radius <= 0 would let NaN through.
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    return PhysicsWorld::Get().Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)),
                                       layerMask, q, false);
}
std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction q) {
    // Raises each half extent to at least 0.0001, so a flat box such as (1, 0, 1) is still tested
    // as a thin slab, where the sphere queries give up on a zero radius.
    btBoxShape box(ToBt(Vector3::Max(halfExtents, Vector3(1e-4f, 1e-4f, 1e-4f))));
    return PhysicsWorld::Get().Overlap(box, btTransform(ToBt(orientation.Normalized()), ToBt(center)),
                                       layerMask, q, false);
}
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction q) {
    if (!(radius > 0)) return false;
    btSphereShape sphere(radius);
    // Only whether the list is empty matters here. The final argument is true, unlike in the two
    // overlap queries, which return the whole list.
    return !PhysicsWorld::Get()
                .Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), layerMask, q, true)
                .empty();
}

void Physics::Simulate() {
    PhysicsWorld::Get().Step();
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

void Physics::Reset() {
    // Gravity, the trigger flag and the layer matrix are fields of the world, so destroying it
    // drops those settings together with its contents.
    PhysicsWorld::Destroy();
}

}  // namespace Engine
