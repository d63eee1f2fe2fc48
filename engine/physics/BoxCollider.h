#pragma once
// A box collider: full size in local space, around the centre.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    ColliderShape Describe() const override;

private:
    Vector3 _size = Vector3::One();
};

}  // namespace Engine
