#pragma once
// A hole: entering its trigger switches its second collider and its dead zone
// off and makes the character jump: a light character (weight up to
// _breakingMin) over the hole (view Hole), a heavier one into it with the same
// force, where it gets stuck (view HoleStack).
#include "runner/obstacles/JumpingObstacle.h"

class HoleJumpObstacle : public JumpingObstacle {
public:
    void SetColliderVar2(Engine::GameObject* o) { _colliderVar2 = o; }
    void SetDeadZone(Engine::GameObject* o) { _deadZone = o; }
    void SetDestinationJumpStack(Engine::GameObject* o) { _destinationJumpStack = o; }
    void SetHightJumpStack(Engine::GameObject* o) { _hightJumpStack = o; }

    void Jump(JumpFunc jumpFunc, int weight) override;

private:
    Engine::Ref<Engine::GameObject> _colliderVar2;
    Engine::Ref<Engine::GameObject> _deadZone;
    Engine::Ref<Engine::GameObject> _destinationJumpStack;
    Engine::Ref<Engine::GameObject> _hightJumpStack;
};
