#pragma once
// A biped ragdoll built at run time over a rig's named bones. Each muscle is a
// rigid body with a collider and a character joint to its parent muscle, on
// the ragdoll layer, in a separate object tree ("<character> Ragdoll") whose
// muscle objects nest like the bones (the hips muscle's first two children are
// the upper legs). A transform given for two bones (spine and chest on one
// bone) makes one muscle. The joints' twist limits are the angular X limits,
// swing 1 the angular Y limit and swing 2 the angular Z limit.
//
// Mode Kinematic: the muscles follow the rig's animated pose exactly; leaving
// it, each muscle goes on at the speed its last kinematic move gave it.
// Mode Active: the muscles are simulated; while Alive, the pin weight pulls
// each muscle towards its bone's animated position and the muscle weight turns
// it towards the bone's animated rotation (0 = limp, 1 = full strength).
// State Dead: the muscles go limp (no pinning, no muscle strength) and the
// mode becomes Active. The mapping weight blends the rig's bones from their
// animated pose (0) to the muscles' pose (1) after every frame.
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RagdollBones.h"
#include "engine/physics/RagdollMuscle.h"
#include "engine/physics/RagdollSettings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {

class GameObject;

enum class RagdollMode { Active = 0, Kinematic = 1 };
enum class RagdollState { Alive = 0, Dead = 1 };

class Ragdoll : public Behaviour {
public:
    // Builds the ragdoll for the character (the component goes on the character's
    // object). Null, with an error logged, when the hips bone is missing.
    static Ragdoll* Create(GameObject& character, const RagdollBones& bones, const RagdollSettings& settings);

    RagdollMode Mode() const { return _mode; }
    void SetMode(RagdollMode mode);
    RagdollState State() const { return _state; }
    void SetState(RagdollState state);
    float MuscleWeight() const { return _muscleWeight; }
    void SetMuscleWeight(float weight);
    float MappingWeight() const { return _mappingWeight; }
    void SetMappingWeight(float weight);
    float PinWeight() const { return _pinWeight; }
    void SetPinWeight(float weight);

    const std::vector<RagdollMuscle>& Muscles() const { return _muscles; }
    const RagdollMuscle* GetMuscle(RagdollBone bone) const;
    const RagdollSettings& Settings() const { return _settings; }
    // The root of the muscles' object tree.
    GameObject* RagdollRoot() const { return _root.Get(); }

    // Ready from its first step on (it starts before the next physics step).
    bool IsReady() const { return _ready; }
    Event<>& Ready() { return _readyEvent; }

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    void Build(const RagdollBones& bones);
    void ApplyMode();
    void ReadTargets();

    RagdollSettings _settings;
    RagdollMode _mode = RagdollMode::Active;
    RagdollState _state = RagdollState::Alive;
    float _muscleWeight = 1.0f;
    float _mappingWeight = 1.0f;
    float _pinWeight = 1.0f;
    bool _ready = false;
    Event<> _readyEvent;
    Ref<GameObject> _root;
    std::vector<RagdollMuscle> _muscles;
    std::vector<Pose> _targets;               // world pose the animation gave each bone
    std::vector<Pose> _animatedLocal;         // the bones' local pose before mapping
    std::vector<Pose> _mappedLocal;           // what the mapping wrote
    std::vector<Vector3> _kinematicVelocity;  // each muscle's speed from its last kinematic move
    bool _mapped = false;
};

}  // namespace Engine
