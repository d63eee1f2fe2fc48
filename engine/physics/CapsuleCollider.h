#pragma once
// A capsule collider: radius, height end to end (caps included, at least twice
// the radius) and the axis it lies along (0 x, 1 y, 2 z).
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int direction);
    ColliderShape Describe() const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace Engine
