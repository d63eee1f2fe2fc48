#pragma once
// One live particle of a particle system, as read and written through
// ParticleSystem::GetParticles and SetParticles. Position and velocity are in
// the system's simulation space (world, or the system's local space).
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Particle {
public:
    Vector3 Position() const { return _position; }
    void SetPosition(Vector3 p) { _position = p; }
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 v) { _velocity = v; }
    // Seconds left to live; a particle at zero or below dies.
    float RemainingLifetime() const { return _remainingLifetime; }
    void SetRemainingLifetime(float t) { _remainingLifetime = t; }
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float t) { _startLifetime = t; }
    // Seconds lived so far.
    float Age() const { return _startLifetime - _remainingLifetime; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color c) { _startColor = c; }
    // The colour shown now (no colour-over-lifetime module: the start colour).
    Color CurrentColor() const { return _startColor; }
    float StartSize() const { return _startSize; }
    void SetStartSize(float s) { _startSize = s; }
    uint32_t RandomSeed() const { return _randomSeed; }
    void SetRandomSeed(uint32_t s) { _randomSeed = s; }

private:
    Vector3 _position{};
    Vector3 _velocity{};
    float _remainingLifetime = 0.0f;
    float _startLifetime = 0.0f;
    Color _startColor = Color::White();
    float _startSize = 1.0f;
    uint32_t _randomSeed = 0;
};

}  // namespace Engine
