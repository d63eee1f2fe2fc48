/*
 * Finds the other side's object and transform on request. For a collider on a child of a body
 * these differ: the object is the child's, the transform the body's.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine {

GameObject* Collision::GetGameObject() const {
    return _collider ? &_collider->GetGameObject() : nullptr;
}

Transform* Collision::GetTransform() const {
    if (_rigidbody) return &_rigidbody->GetTransform();
    return _collider ? &_collider->GetTransform() : nullptr;
}

}  // namespace Engine
