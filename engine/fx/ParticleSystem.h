#pragma once
// A particle system: emits particles from its shape, moves and ages them on
// game time, and lets code read and write the live particles.
//
// - Simulation runs in Update with a late execution order, so other
//   behaviours' Update has run and LateUpdate sees this frame's particles.
// - Play starts a stopped system from time 0 (a paused one resumes; a playing
//   one is left alone). A system that plays on awake starts before its first
//   frame and again whenever it is re-enabled.
// - Stop ends emission; with StopEmittingAndClear the live particles go too.
//   IsPlaying is false after Stop, and also once a non-looping system has
//   passed its duration and its last particle has died.
// - Particles are read and written in the simulation space: world space, or
//   the system's local space (positions follow the object).
// - Emit works whether or not the system is playing.
#include <optional>
#include <span>
#include <vector>

#include "engine/fx/MinMaxCurve.h"
#include "engine/fx/MinMaxGradient.h"
#include "engine/fx/Particle.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Cone = 4 };

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 1;
};

// Values that replace the system's settings for an Emit call (unset: the system's own).
struct EmitParams {
    std::optional<Vector3> position;  // in the simulation space
    std::optional<Vector3> velocity;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
    std::optional<float> startSize;
};

class ParticleSystem : public Behaviour {
public:
    static constexpr int DEFAULT_MAX_PARTICLES = 1000;
    static constexpr int EXECUTION_ORDER = 10000;

    // Playback.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    // Advances the system by `seconds` now (in addition to the frame loop).
    void Simulate(float seconds);
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    bool IsEmitting() const { return _emitting; }
    bool IsStopped() const { return !_playing && !_paused && _particles.empty(); }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    // Seconds into the current cycle.
    float Time() const { return _time; }

    // Main settings.
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds > 0.05f ? seconds : 0.05f; }
    bool Loop() const { return _loop; }
    void SetLoop(bool v) { _loop = v; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool v) { _playOnAwake = v; }
    const MinMaxCurve& StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(MinMaxCurve v) { _startLifetime = v; }
    const MinMaxCurve& StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(MinMaxCurve v) { _startSpeed = v; }
    const MinMaxCurve& StartSize() const { return _startSize; }
    void SetStartSize(MinMaxCurve v) { _startSize = v; }
    const MinMaxGradient& StartColor() const { return _startColor; }
    void SetStartColor(MinMaxGradient v) { _startColor = std::move(v); }
    // Multiplies a downward pull of 9.81 units/s².
    float GravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float v) { _gravityModifier = v; }
    ParticleSystemSimulationSpace SimulationSpace() const { return _space; }
    // Existing particles are converted to the new space.
    void SetSimulationSpace(ParticleSystemSimulationSpace space);
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int n) { _maxParticles = n < 0 ? 0 : n; }
    bool UseUnscaledTime() const { return _unscaled; }
    void SetUseUnscaledTime(bool v) { _unscaled = v; }

    // Emission.
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float perSecond) { _rateOverTime = perSecond < 0 ? 0 : perSecond; }
    const std::vector<ParticleBurst>& Bursts() const { return _bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }

    // Shape: a sphere (random outward directions) or a cone about the object's forward.
    ParticleSystemShapeType ShapeType() const { return _shape; }
    void SetShapeType(ParticleSystemShapeType t) { _shape = t; }
    float ShapeRadius() const { return _shapeRadius; }
    void SetShapeRadius(float r) { _shapeRadius = r < 0 ? 0 : r; }
    float ShapeAngle() const { return _shapeAngle; }
    void SetShapeAngle(float degrees) { _shapeAngle = Mathf::Clamp(degrees, 0.0f, 90.0f); }

    // The live particles.
    int ParticleCount() const { return int(_particles.size()); }
    // Copies up to buffer.size() live particles into buffer; returns how many.
    int GetParticles(std::span<Particle> buffer) const;
    // The first `size` entries become the live particles; those whose remaining
    // lifetime is zero or less die at once.
    void SetParticles(std::span<const Particle> particles, int size);
    void SetParticles(std::span<const Particle> particles) { SetParticles(particles, int(particles.size())); }

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Step(float dt);
    void EmitOne(const EmitParams* params);
    Vector3 GravityInSpace() const;

    float _duration = 5.0f;
    bool _loop = true;
    bool _playOnAwake = true;
    MinMaxCurve _startLifetime{5.0f};
    MinMaxCurve _startSpeed{5.0f};
    MinMaxCurve _startSize{1.0f};
    MinMaxGradient _startColor;
    float _gravityModifier = 0.0f;
    ParticleSystemSimulationSpace _space = ParticleSystemSimulationSpace::Local;
    int _maxParticles = DEFAULT_MAX_PARTICLES;
    bool _unscaled = false;
    float _rateOverTime = 10.0f;
    std::vector<ParticleBurst> _bursts;
    ParticleSystemShapeType _shape = ParticleSystemShapeType::Cone;
    float _shapeRadius = 1.0f;
    float _shapeAngle = 25.0f;

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
    bool _started = false;
    float _time = 0.0f;
    float _emitAccumulator = 0.0f;
};

}  // namespace Engine
