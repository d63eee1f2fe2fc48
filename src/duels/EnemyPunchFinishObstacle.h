#pragma once
// The finish enemy of the multiplier finish. It wears a random skin of
// _skinsIds (loaded on its first frame), waits in the "ArmsWide" pose, and
// once its skin is in builds a biped ragdoll over the rig (kinematic: it
// follows the animation; its bodies are tagged "Enemy", so the floors and the
// win detector see them). Punched (FinishEnemy), it flies with the trigger
// "Fly"; its own trigger touching a BarrierFinish wall stops the flight. After
// a landing it goes limp, and 1.2 s later sits down ("Sit") with the ragdoll
// pinned back onto the animation over 0.5 s; after a wall stop it keeps its
// strength, pinned at 0.75, and sits down the same way.
#include <string>
#include <vector>

#include "duels/FinishEnemy.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Routine.h"
#include "runner/AssGrow2.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/CharacterSkinController.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class EnemyPunchFinishObstacle : public FinishEnemy, public ITriggeredBySkinChange {
public:
    static constexpr const char* ARMS_WIDE_TRIGGER = "ArmsWide";
    static constexpr const char* FLY_TRIGGER = "Fly";
    static constexpr const char* SIT_TRIGGER = "Sit";
    static constexpr const char* ENEMY_TAG = "Enemy";
    static constexpr float RAGDOLL_WEIGHT = 7500.0f;
    static constexpr float SIT_DELAY = 1.2f;
    static constexpr float SIT_BLEND = 0.5f;
    static constexpr float LEG_COLLIDER_RADIUS = 0.06f;

    // Set in the template.
    Engine::Ref<CharacterSkinController> _skinController;
    Engine::Ref<CharacterRigBonesReference> _rigBones;
    Engine::Ref<AssGrow2> _assGrow;
    std::vector<std::string> _skinsIds;
    std::vector<std::string> _skinsIdsIos;
    float _rigScaleMultiplier = 1.0f;
    int _enemyLayer = 0;
    int _ragdollLayer = 0;
    void SetGirlJump(JumpCurveLogic* jump) { _girlJump = jump; }

    Engine::Animator* GetAnimator() const { return _animator.Get(); }

    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings&, Engine::Transform&) override {}
    void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator& animator) override;
    void SkinChanged() override;

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    const char* FlyTrigger() const override { return FLY_TRIGGER; }
    void OnPunched() override;
    void Landed() override;
    void StoppedByWall() override;
    Engine::Animator* CurrentAnimator() const override { return _animator.Get(); }

private:
    Engine::Routine SetupRagdoll(Engine::Ref<Engine::Transform> rig);
    Engine::Routine Sit();
    Engine::Routine SitWell();
    Engine::Routine BlendToPin(float pinFrom, float pinTo);
    void SetTrigger(const char* name);

    Engine::Ref<Engine::Animator> _animator;
    [[maybe_unused]] bool _skinChangeQueued = false;
    [[maybe_unused]] bool _skinChangeInProgress = false;
};
