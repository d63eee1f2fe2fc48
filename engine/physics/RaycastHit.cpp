/*
 * Derives the body and transform from the stored collider on each call, so a hit without a
 * collider gives null for both.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Rigidbody* RaycastHit::GetRigidbody() const {
    return _collider ? _collider->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    if (Rigidbody* body = GetRigidbody()) return &body->GetTransform();
    return _collider ? &_collider->GetTransform() : nullptr;
}

}  // namespace Engine
