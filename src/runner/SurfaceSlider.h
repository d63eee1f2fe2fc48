#pragma once
// Keeps the normal of the ground under the character; the movement strategies
// project directions onto that ground. So far the normal and the projection;
// the ground rays come with the running states.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class SurfaceSlider : public Engine::Behaviour {
public:
    // The zero vector until the first hit.
    Engine::Vector3 Normal() const { return _normal; }
    void SetNormal(Engine::Vector3 value) { _normal = value; }
    // v without its component along the normal (unchanged while the normal is zero).
    Engine::Vector3 Project(Engine::Vector3 v) const {
        return v - _normal * Engine::Vector3::Dot(v, _normal);
    }

private:
    Engine::Vector3 _normal;
};
