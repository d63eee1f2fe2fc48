#pragma once
// A sphere collider (the radius is scaled by the largest axis of the object's scale).
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    ColliderShape Describe() const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
