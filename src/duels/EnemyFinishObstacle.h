#pragma once
// The older finish enemy: its rig, ragdoll and animator are part of its
// template (set with SetRagdoll). Punched (FinishEnemy), it flies with the
// trigger "Fall"; landed or stopped by a wall, its ragdoll goes dead and stays
// limp. Its jump, animator and body are looked up on its own object on its
// first frame, the ragdoll's bodies collected then.
#include "duels/FinishEnemy.h"
#include "engine/math/Vector2.h"

class EnemyFinishObstacle : public FinishEnemy {
public:
    Engine::Vector2 _rangeJump{10.0f, 110.0f};
    Engine::Vector2 _rangeJumpHeight{5.0f, 14.0f};

    // Set in the template: the ragdoll over the template's rig and the rig's hips bone.
    void SetRagdoll(Engine::Ragdoll* ragdoll, Engine::Transform* hipsBone);

    void Start() override;

protected:
    const char* FlyTrigger() const override { return "Fall"; }
    void Landed() override { GoLimp(); }
    void StoppedByWall() override { GoLimp(); }
    Engine::Animator* CurrentAnimator() const override { return _animator.Get(); }

private:
    void GoLimp();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Subscription _prepare;
};
