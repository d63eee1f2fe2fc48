/*
 * Simulates a tree of bones as particles in world space. Update puts the bones back to their rest
 * pose, other code may then pose them, and LateUpdate reads that pose, runs fixed-length steps and
 * writes the blended result to the transforms. Particles are stored parent before child, with the
 * root at index 0, and both the simulation and the write-back rely on that order. A changed root
 * only marks the chain dirty; the next Update or LateUpdate builds the particles.
 */
#include "engine/anim/SecondaryMotionChain.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
constexpr int MAX_STEPS_PER_FRAME = 3;
}

void SecondaryMotionChain::SetRoot(Transform* root) {
    // The old bones must be put back now, because Build clears the particles that hold their rest
    // pose.
    RestorePose();
    _root = root;
    _dirty = true;
}

void SecondaryMotionChain::AddParticles(Transform& t, int parent) {
    ParticleState p;
    p.transform = &t;
    p.parent = parent;
    p.restLocalPosition = t.LocalPosition();
    p.restLocalRotation = t.LocalRotation();
    p.posed = p.position = p.previous = t.Position();
    int index = int(_particles.size());
    _particles.push_back(p);
    // The parent is stored before its children are visited, so a particle's parent index is always
    // lower than its own.
    for (Transform* child : t.Children()) AddParticles(*child, index);
}

void SecondaryMotionChain::Build() {
    _particles.clear();
    _dirty = false;
    _accumulator = 0.0f;
    if (Transform* root = _root.Get()) {
        AddParticles(*root, -1);
        _lastRootPosition = root->Position();
    }
}

void SecondaryMotionChain::RestorePose() {
    for (auto& p : _particles)
        if (Transform* t = p.transform.Get()) {
            t->SetLocalPosition(p.restLocalPosition);
            t->SetLocalRotation(p.restLocalRotation);
        }
}

void SecondaryMotionChain::ResetParticles() {
    RestorePose();
    ReadPose();
    for (auto& p : _particles) p.position = p.previous = p.posed;
    if (Transform* root = _root.Get()) _lastRootPosition = root->Position();
}

void SecondaryMotionChain::ReadPose() {
    for (auto& p : _particles)
        if (Transform* t = p.transform.Get()) p.posed = t->Position();
}

void SecondaryMotionChain::OnEnable() {
    if (!_dirty) ResetParticles();
}

void SecondaryMotionChain::OnDisable() {
    RestorePose();
}

void SecondaryMotionChain::Update() {
    if (_dirty) Build();
    // Apply left last frame's swing in the transforms; without this reset ReadPose would take it
    // for the pose and the swing would feed on itself.
    RestorePose();
}

void SecondaryMotionChain::LateUpdate() {
    if (_dirty) Build();
    Transform* root = _root.Get();
    if (!root || _particles.empty()) return;
    ReadPose();
    Vector3 rootMove = root->Position() - _lastRootPosition;
    _lastRootPosition = root->Position();
    if (_weight <= 0.0f) {
        // Particles sit on the pose without velocity, so raising the weight later starts the swing
        // from rest.
        for (auto& p : _particles) p.position = p.previous = p.posed;
        _accumulator = 0.0f;
        return;
    }
    float step = 1.0f / _updateRate;
    _accumulator += Time::DeltaTime();
    int steps = int(_accumulator / step);
    // A frame of 0.11 s at 60 steps a second asks for 6 steps: 3 run and the remaining time is
    // dropped, so a slow frame leaves no backlog.
    if (steps > MAX_STEPS_PER_FRAME) {
        steps = MAX_STEPS_PER_FRAME;
        _accumulator = 0.0f;
    } else {
        _accumulator -= float(steps) * step;
    }
    // The root's move covers the whole frame, so only the first step gets it; otherwise it would
    // be carried several times.
    for (int i = 0; i < steps; ++i) Simulate(step, i == 0 ? rootMove : Vector3::Zero());
    if (steps == 0 && rootMove != Vector3::Zero()) {
        // No step this frame: still carry the chain with its object as far as it is inert.
        for (size_t i = 1; i < _particles.size(); ++i) {
            _particles[i].position += rootMove * _inert;
            _particles[i].previous += rootMove * _inert;
        }
    }
    Apply();
}

void SecondaryMotionChain::Simulate(float step, Vector3 rootMove) {
    // Velocity is kept as the displacement of one step, so acceleration is scaled by the step
    // squared: 9.81 at 60 steps a second adds about 0.0027 units.
    Vector3 pull = (_gravity + _force) * (step * step);
    std::vector<Ref<SecondaryMotionCollider>> colliders;
    for (auto& c : _colliders)
        if (c && c->IsActiveAndEnabled()) colliders.push_back(c);
    for (size_t i = 0; i < _particles.size(); ++i) {
        ParticleState& p = _particles[i];
        if (p.parent < 0) {
            p.previous = p.position;
            p.position = p.posed;
            continue;
        }
        Vector3 velocity = p.position - p.previous;
        Vector3 carried = rootMove * _inert;
        // The carried move goes into both positions, so it shifts the particle without adding to
        // its velocity.
        p.previous = p.position + carried;
        p.position += velocity * (1.0f - _damping) + pull + carried;

        const ParticleState& parent = _particles[size_t(p.parent)];
        float restLength = Vector3::Distance(parent.posed, p.posed);
        // The target is the posed offset from the simulated parent, which this step has already
        // moved.
        Vector3 target = parent.position + (p.posed - parent.posed);
        p.position += (target - p.position) * _elasticity;
        if (_stiffness > 0.0f) {
            // For a bone of length 1, stiffness 0.1 allows 1.8 units from the target, 0.5 allows 1
            // and 1 allows none.
            float reach = restLength * (1.0f - _stiffness) * 2.0f;
            Vector3 off = p.position - target;
            float d = off.Magnitude();
            if (d > reach) p.position = target + off * (reach / d);
        }
        // Out of the colliders, then back to the bone's length; twice, so that
        // the length step gives back little of what the colliders pushed.
        for (int pass = 0; pass < 2; ++pass) {
            bool pushed = false;
            for (auto& c : colliders) pushed |= c->Collide(p.position, _radius);
            Vector3 bone = p.position - parent.position;
            float length = bone.Magnitude();
            if (length > 1e-6f) p.position = parent.position + bone * (restLength / length);
            if (!pushed) break;
        }
    }
}

void SecondaryMotionChain::Apply() {
    for (size_t i = 1; i < _particles.size(); ++i) {
        ParticleState& p = _particles[i];
        ParticleState& parent = _particles[size_t(p.parent)];
        Transform* child = p.transform.Get();
        Transform* pt = parent.transform.Get();
        if (!child || !pt) continue;
        Vector3 wanted = Vector3::Lerp(p.posed, p.position, _weight);
        // The parent's transform is already final here, since its own turn came earlier in the
        // loop.
        Vector3 wantedParent = pt->Position();
        // A bone with one child turns to point at it.
        if (pt->ChildCount() == 1) {
            Vector3 now = child->Position() - wantedParent;
            Vector3 then = wanted - wantedParent;
            if (now.SqrMagnitude() > 1e-10f && then.SqrMagnitude() > 1e-10f)
                pt->SetRotation(Quaternion::FromToRotation(now, then) * pt->Rotation());
        }
        child->SetPosition(wanted);
    }
}

}  // namespace Engine
