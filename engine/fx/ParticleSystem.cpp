/*
 * Creates particles by rate, by burst and on request, then ages, moves and removes them. Update
 * and Simulate pass slices of time to Step, which first advances the living particles and then,
 * while the system plays, emits new ones through EmitOne, the path that Play and Emit use too.
 * _playing runs the cycle's clock, _paused holds Update back and _emitting lets Step create
 * particles. Random values come from the shared generator, so a change in the number or order of
 * draws changes what later draws return.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
constexpr float GRAVITY = 9.81f;

Vector3 RandomUnitVector() {
    auto& r = Random::Shared();
    for (int i = 0; i < 32; ++i) {
        Vector3 v(r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f));
        float sq = v.SqrMagnitude();
        if (sq > 1e-4f && sq <= 1.0f) return v / Mathf::Sqrt(sq);
    }
    return Vector3::Forward();
}
}  // namespace

// Makes sure that this system is in the list, putting it first if the search didn't return it.
std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    auto all = GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    return all;
}

// A paused system resumes where it was, without a reset or new time-zero bursts. One already
// playing is left as it is, and only a stopped one starts a new cycle.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (ps->_paused) {
            ps->_paused = false;
            ps->_playing = true;
            continue;
        }
        if (ps->_playing) continue;
        ps->_playing = true;
        ps->_emitting = true;
        ps->_time = 0.0f;
        ps->_emitAccumulator = 0.0f;
        // Bursts at time zero fire at once.
        for (const auto& b : ps->_bursts)
            if (b.time <= 0.0f)
                for (int i = 0; i < b.count; ++i) ps->EmitOne(nullptr);
    }
}

// Only a playing system can be paused; a stopped one whose last particles are still fading is
// skipped, and they go on ageing.
void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (!ps->_playing) continue;
        ps->_playing = false;
        ps->_paused = true;
    }
}

// Without the clear, living particles stay and die out in later steps, because Step ages them
// whether or not the system plays.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->_playing = false;
        ps->_paused = false;
        ps->_emitting = false;
        ps->_time = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->_particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne(nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i) EmitOne(&params);
}

// Makes one particle; fields set in `params` replace the system's own values. At the limit the
// request is dropped, not queued, and no random number is drawn.
void ParticleSystem::EmitOne(const EmitParams* params) {
    if (int(_particles.size()) >= _maxParticles) return;
    auto& random = Random::Shared();
    // Shape, in the object's local frame.
    Vector3 localPos, localDir;
    if (_shape == ParticleSystemShapeType::Sphere) {
        localDir = RandomUnitVector();
        // The cube root spreads points evenly through the volume: a draw of 0.125 gives half the
        // radius, and half the radius encloses an eighth of the volume.
        localPos = localDir * (_shapeRadius * Mathf::Pow(random.Value(), 1.0f / 3.0f));
    } else {
        // Any shape but the sphere is treated as a cone about the forward axis: tilt by up to
        // _shapeAngle, then turn around the axis.
        float angle = random.Range(0.0f, 360.0f);
        float spread = random.Range(0.0f, _shapeAngle);
        Quaternion around = Quaternion::AngleAxis(angle, Vector3::Forward());
        localDir = around * (Quaternion::AngleAxis(spread, Vector3::Right()) * Vector3::Forward());
        // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        float r = _shapeRadius * Mathf::Sqrt(random.Value());
        localPos = around * Vector3(r, 0.0f, 0.0f);
    }
    Transform& t = GetTransform();
    Vector3 pos, dir;
    if (_space == ParticleSystemSimulationSpace::World) {
        pos = t.TransformPoint(localPos);
        dir = t.TransformDirection(localDir);
    } else {
        pos = localPos;
        dir = localDir;
    }
    Particle p;
    float lifetime = _startLifetime.Evaluate();
    float speed = _startSpeed.Evaluate();
    float size = _startSize.Evaluate();
    // Where the cycle stands, as the gradient expects it: 2.5 s into a 5 s cycle gives 0.5.
    float normalizedTime = Mathf::Clamp01(_time / _duration);
    Color color = _startColor.Evaluate(normalizedTime);
    // Overrides come after the evaluations above, so the same random draws are made with or
    // without them. A given position or velocity is taken as it stands in simulation space, and a
    // given velocity replaces both direction and speed.
    if (params) {
        if (params->position) pos = *params->position;
        if (params->startLifetime) lifetime = *params->startLifetime;
        if (params->startColor) color = *params->startColor;
        if (params->startSize) size = *params->startSize;
    }
    p.SetPosition(pos);
    p.SetVelocity(params && params->velocity ? *params->velocity : dir * speed);
    p.SetStartLifetime(lifetime);
    p.SetRemainingLifetime(lifetime);
    p.SetStartColor(color);
    p.SetStartSize(size);
    p.SetRandomSeed(random.NextUInt());
    // A particle with no lifetime is never stored.
    if (lifetime > 0.0f) _particles.push_back(p);
}

// Gravity points down in the world, so in local space it is turned into the object's frame;
// otherwise a tilted object's particles would fall sideways. A negative modifier makes them rise.
Vector3 ParticleSystem::GravityInSpace() const {
    Vector3 g(0.0f, -GRAVITY * _gravityModifier, 0.0f);
    if (_space == ParticleSystemSimulationSpace::Local) g = GetTransform().InverseTransformVector(g);
    return g;
}

// Converts the living particles so that they keep their place and motion in the world at the
// moment of the switch.
void ParticleSystem::SetSimulationSpace(ParticleSystemSimulationSpace space) {
    if (space == _space) return;
    Transform& t = GetTransform();
    for (auto& p : _particles) {
        if (space == ParticleSystemSimulationSpace::World) {
            p.SetPosition(t.TransformPoint(p.Position()));
            p.SetVelocity(t.TransformVector(p.Velocity()));
        } else {
            p.SetPosition(t.InverseTransformPoint(p.Position()));
            p.SetVelocity(t.InverseTransformVector(p.Velocity()));
        }
    }
    _space = space;
}

// Returns how many were copied; the buffer beyond that count is left untouched.
int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    size_t n = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), n, buffer.begin());
    return int(n);
}

// Replaces all particles. The count is cut to the span's length and to _maxParticles, and a
// negative size counts as zero. Dead entries are dropped after that cut, so they use up places in
// it.
void ParticleSystem::SetParticles(std::span<const Particle> particles, int size) {
    size_t n = size < 0 ? 0 : std::min(size_t(size), particles.size());
    n = std::min(n, size_t(_maxParticles));
    _particles.clear();
    for (size_t i = 0; i < n; ++i)
        if (particles[i].RemainingLifetime() > 0.0f) _particles.push_back(particles[i]);
}

// Doesn't look at the pause: a paused system's particles move on, but nothing is emitted.
void ParticleSystem::Simulate(float seconds) {
    if (seconds > 0.0f) Step(seconds);
}

void ParticleSystem::Start() {
    _started = true;
    // Play may have been called before Start; the check keeps a system paused since then from
    // being resumed.
    if (_playOnAwake && !_playing && !_paused) Play(false);
}

// Before Start this does nothing, which leaves the first play to Start. Later enables begin a new
// cycle, since OnDisable stops and clears the system.
void ParticleSystem::OnEnable() {
    if (_started && _playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    if (_paused) return;
    float dt = _unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (dt > 0.0f) Step(dt);
}

// Ageing comes before emission, so particles born in this step are first moved and aged in the
// next one.
void ParticleSystem::Step(float dt) {
    // Age and move what lives.
    Vector3 gravity = GravityInSpace();
    std::erase_if(_particles, [&](Particle& p) {
        float left = p.RemainingLifetime() - dt;
        p.SetRemainingLifetime(left);
        if (left <= 0.0f) return true;
        // The velocity changes first and the position uses the new value; swapping the two lines
        // would alter every path under gravity.
        p.SetVelocity(p.Velocity() + gravity * dt);
        p.SetPosition(p.Position() + p.Velocity() * dt);
        return false;
    });
    if (!_playing) return;
    // Emit for this slice of the cycle.
    float from = _time;
    float to = _time + dt;
    if (_emitting) {
        // A single cycle emits only up to its end: a step from 4.75 to 5.25 with a duration of 5
        // counts 0.25 s.
        float end = _loop ? to : Mathf::Min(to, _duration);
        // The fraction carries over so that low rates still emit: 10 per second over 0.25 s adds
        // 2.5, which emits two and keeps 0.5 for the next step.
        _emitAccumulator += _rateOverTime * Mathf::Max(0.0f, end - from);
        while (_emitAccumulator >= 1.0f) {
            _emitAccumulator -= 1.0f;
            EmitOne(nullptr);
        }
        for (const auto& b : _bursts) {
            // A burst fires when its time falls in (from, to] of this cycle or the next ones.
            for (float cycleStart = 0.0f; cycleStart <= to; cycleStart += _duration) {
                // Going through the cycles catches repeats in a long step. With a duration of 1, a
                // burst at 0.5 and a step from 0.75 to 2.75, it fires at 1.5 and 2.5. The open
                // lower bound keeps a burst from firing twice on the edge of two steps, and leaves
                // time zero of the first cycle to Play.
                float at = cycleStart + b.time;
                if (at > from && at <= to && (_loop || at <= _duration) && at > 0.0f)
                    for (int i = 0; i < b.count; ++i) EmitOne(nullptr);
                if (!_loop) break;
            }
        }
    }
    _time = to;
    if (_time >= _duration) {
        if (_loop) {
            // Keeps the overshoot, so the rhythm doesn't drift: 5.25 in a 5 s cycle becomes 0.25.
            _time = std::fmod(_time, _duration);
        } else {
            _emitting = false;
            _time = _duration;
            // A finished single cycle still counts as playing until a step finds its last particle
            // gone.
            if (_particles.empty()) _playing = false;
        }
    }
}

}  // namespace Engine
