/*
 * Keeps the collider's place in the physics world in step with the component: enabling adds it,
 * disabling or destroying removes it, and shape changes are passed on while _entry is set. The
 * queries read back through the same entry, after flushing the world's pending structure.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Collider::~Collider() {
    // Covers destruction while still in the world, which would otherwise leave a dead collider
    // registered.
    if (_entry) Detail::PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_entry) Detail::PhysicsWorld::Get().ColliderChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (!_entry) return nullptr;
    Detail::PhysicsWorld::Get().FlushStructure();
    // Tests _entry again, since the flush runs world code that can write it. A null body means the
    // collider is static.
    if (!_entry || !_entry->body) return nullptr;
    return _entry->body->rigidbody;
}

Bounds Collider::GetBounds() const {
    if (!_entry) return Bounds(GetTransform().Position(), Vector3::Zero());
    Detail::PhysicsWorld::Get().FlushStructure();
    const Detail::ColliderEntry* e = _entry;
    if (!e || !e->shape) return Bounds(GetTransform().Position(), Vector3::Zero());
    btTransform pose;
    // A collider with its own collision object has its pose there; one that is part of a body has
    // the body's pose times its local offset, in that order.
    if (e->object)
        pose = e->object->getWorldTransform();
    else if (e->body)
        pose = e->body->body->getWorldTransform() * e->localInBody;
    else
        pose.setIdentity();
    btVector3 lo, hi;
    e->shape->getAabb(pose, lo, hi);
    Bounds b;
    b.SetMinMax(Detail::FromBt(lo), Detail::FromBt(hi));
    return b;
}

int Collider::Layer() const {
    return GetGameObject().Layer();
}

void Collider::OnEnable() {
    Detail::PhysicsWorld::Get().AddCollider(*this);
}
void Collider::OnDisable() {
    Detail::PhysicsWorld::Get().RemoveCollider(*this);
}

}  // namespace Engine
