#pragma once
// Secondary motion (hair, ears, tails, skirts): the bones under Root swing
// with the motion of their object and with gravity, spring back toward their
// pose, and keep out of the given colliders.
//
// - Every transform under Root (Root included) is a particle; Root itself
//   follows its pose. The pose is read at the start of each frame's
//   LateUpdate, after it has been put back to the rest pose in Update
//   (anything that poses the bones does so in between).
// - The simulation runs in steps of 1 / UpdateRate seconds (at most 3 a
//   frame). Each step a particle keeps (1 - Damping) of its velocity, is
//   pulled by Gravity + Force (units/s²), carries Inert of the Root's move
//   of the frame (1: the chain moves rigidly with its object), is drawn back
//   toward its posed place by Elasticity (0..1 of the way) and kept within a
//   reach of it set by Stiffness (1: rigid), is pushed out of the colliders,
//   and keeps its bone's length.
// - Weight blends from the pose (0) to the simulated result (1).
// - Changing Root rebuilds the chain at the next frame.
#include <vector>

#include "engine/anim/SecondaryMotionCollider.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Transform;

class SecondaryMotionChain : public Behaviour {
public:
    static constexpr int EXECUTION_ORDER = -10000;  // its Update (the pose reset) runs first

    Transform* Root() const { return _root.Get(); }
    void SetRoot(Transform* root);
    float UpdateRate() const { return _updateRate; }
    void SetUpdateRate(float perSecond) { _updateRate = Mathf::Clamp(perSecond, 1.0f, 1000.0f); }
    float Damping() const { return _damping; }
    void SetDamping(float v) { _damping = Mathf::Clamp01(v); }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float v) { _elasticity = Mathf::Clamp01(v); }
    float Stiffness() const { return _stiffness; }
    void SetStiffness(float v) { _stiffness = Mathf::Clamp01(v); }
    float Inert() const { return _inert; }
    void SetInert(float v) { _inert = Mathf::Clamp01(v); }
    float Radius() const { return _radius; }
    void SetRadius(float v) { _radius = Mathf::Max(0.0f, v); }
    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 g) { _gravity = g; }
    Vector3 Force() const { return _force; }
    void SetForce(Vector3 f) { _force = f; }
    float Weight() const { return _weight; }
    void SetWeight(float w) { _weight = Mathf::Clamp01(w); }
    const std::vector<Ref<SecondaryMotionCollider>>& Colliders() const { return _colliders; }
    void SetColliders(std::vector<Ref<SecondaryMotionCollider>> colliders) {
        _colliders = std::move(colliders);
    }

    int ParticleCount() const { return int(_particles.size()); }
    // Puts the chain back to its pose and at rest.
    void ResetParticles();

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct ParticleState {
        Ref<Transform> transform;
        int parent = -1;
        Vector3 restLocalPosition{};
        Quaternion restLocalRotation{};
        Vector3 posed{};     // world position of the pose this frame
        Vector3 position{};  // simulated
        Vector3 previous{};
    };
    void Build();
    void AddParticles(Transform& t, int parent);
    void RestorePose();
    void ReadPose();
    void Simulate(float step, Vector3 rootMove);
    void Apply();

    Ref<Transform> _root;
    float _updateRate = 60.0f;
    float _damping = 0.1f;
    float _elasticity = 0.1f;
    float _stiffness = 0.1f;
    float _inert = 0.0f;
    float _radius = 0.0f;
    Vector3 _gravity{};
    Vector3 _force{};
    float _weight = 1.0f;
    std::vector<Ref<SecondaryMotionCollider>> _colliders;

    std::vector<ParticleState> _particles;
    bool _dirty = true;
    float _accumulator = 0.0f;
    Vector3 _lastRootPosition{};
};

}  // namespace Engine
