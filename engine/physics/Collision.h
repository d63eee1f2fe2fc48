#pragma once
// What a collision callback receives: the other collider, its body and object,
// the contacts (from this side) and the relative velocity. Valid during the
// callback only.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    Collision() = default;
    Collision(Collider* other, Rigidbody* otherBody, std::vector<ContactPoint> contacts,
              Vector3 relativeVelocity, Vector3 impulse)
        : _collider(other),
          _rigidbody(otherBody),
          _contacts(std::move(contacts)),
          _relativeVelocity(relativeVelocity),
          _impulse(impulse) {}

    // The other collider.
    Collider* GetCollider() const { return _collider; }
    // The other collider's body (null when static).
    Rigidbody* GetRigidbody() const { return _rigidbody; }
    // The other collider's object, and the transform of its body (or of the collider when static).
    GameObject* GetGameObject() const;
    Transform* GetTransform() const;
    int ContactCount() const { return int(_contacts.size()); }
    const ContactPoint& GetContact(int index) const { return _contacts.at(size_t(index)); }
    const std::vector<ContactPoint>& Contacts() const { return _contacts; }
    // The other body's velocity minus this body's, before the step resolved the contact.
    Vector3 RelativeVelocity() const { return _relativeVelocity; }
    // Total impulse the step applied to this side (zero on exit).
    Vector3 Impulse() const { return _impulse; }

private:
    Collider* _collider = nullptr;
    Rigidbody* _rigidbody = nullptr;
    std::vector<ContactPoint> _contacts;
    Vector3 _relativeVelocity;
    Vector3 _impulse;
};

}  // namespace Engine
