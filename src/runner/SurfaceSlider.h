#pragma once
// Keeps the normal of the ground under the character (a component on the
// character object); the movement strategies project directions onto that
// ground. The normal comes from a ray straight down, RAY_LENGTH long, against
// the layer "Road"; a ray that hits nothing keeps the last normal. Rays are
// cast from the centre of the character's collider when a collision starts,
// again on each step of it, and from the component's position on each frame
// without a collision, but only for _durationCollisionStay seconds after the
// last collision start (that hit ground) or end.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SurfaceSlider : public Engine::Behaviour {
public:
    static constexpr float RAY_LENGTH = 20.0f;
    static constexpr const char* GROUND_LAYER = "Road";

    // The zero vector until the first hit.
    Engine::Vector3 Normal() const { return _normal; }
    void SetNormal(Engine::Vector3 value) { _normal = value; }
    // v without its component along the normal (unchanged while the normal is zero).
    Engine::Vector3 Project(Engine::Vector3 v) const {
        return v - _normal * Engine::Vector3::Dot(v, _normal);
    }
    void SetDurationCollisionStay(float seconds) { _durationCollisionStay = seconds; }

    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

private:
    // Casts the ground ray from the point; a hit sets the normal.
    bool GroundRay(Engine::Vector3 origin);
    // The centre of the bounds of this side's collider in the first contact.
    static bool ContactOrigin(const Engine::Collision& collision, Engine::Vector3& origin);
    bool Refreshing() const;

    float _durationCollisionStay = 1.0f;
    Engine::Vector3 _normal;
    float _timeCollisionStay = 0.0f;
    Engine::Ref<Engine::Collider> _lastCollision;  // the other collider of the remembered collision
};
