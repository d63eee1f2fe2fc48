#pragma once
// A breakable barrier: a rigid body whose `health` falls with every collision
// (the relative speed x `impactMultiplier`, times the other body's mass when it
// has one) and with its spin on every physics step (angular speed x
// `twistMultiplier`, rounded half to even). At 0 or below every direct child
// not tagged "Barrier" becomes a chunk: a copy of `replacerSmall` (for a child
// tagged "BarrierSmall") or `replacer` at the child's position with the
// barrier's rotation, tagged "Barrier", moving with the barrier's velocity at
// that point and pushed by its spin; then the barrier is destroyed. A
// character ("Player") that hits it is stopped, on contact and on leaving.
#include "core/flow/ILevelObjectFields.h"
#include "engine/assets/AssetReference.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class DestructionManager : public Engine::Behaviour, public ILevelObjectFields {
public:
    static constexpr const char* CHUNK_TAG = "Barrier";
    static constexpr const char* SMALL_TAG = "BarrierSmall";

    Engine::AssetReference replacer;
    Engine::AssetReference replacerSmall;
    int health = 100;
    float impactMultiplier = 1.5f;
    float twistMultiplier = 0.05f;

    bool IsBroken() const { return _broken; }

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void ApplyLevelFields(const Engine::SettingsJson& fields) override;

private:
    void Break();

    Engine::Ref<Engine::Rigidbody> _chunkRB;
    bool _broken = false;
};
