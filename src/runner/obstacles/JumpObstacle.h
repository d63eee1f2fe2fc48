#pragma once
// A jump ramp: entering its trigger makes the character jump straight ahead,
// a light character (weight up to _breakingMin) to the far target, a heavier
// one to the fall target with its own height and force; both jumps are of the
// view Jump.
#include "runner/obstacles/JumpingObstacle.h"

class JumpObstacle : public JumpingObstacle {
public:
    void SetDestinationJumpFall(Engine::GameObject* o) { _destinationJumpFall = o; }
    void SetHightJumpFall(Engine::GameObject* o) { _hightJumpFall = o; }
    void SetForceJumpFall(float value) { _forceJumpFall = value; }

    void Jump(JumpFunc jumpFunc, int weight) override;

protected:
    void DeclareLevelFields(Engine::SettingsFields& f) override {
        JumpingObstacle::DeclareLevelFields(f);
        ENGINE_SETTINGS_FIELD(f, _forceJumpFall);
    }

private:
    Engine::Ref<Engine::GameObject> _destinationJumpFall;
    Engine::Ref<Engine::GameObject> _hightJumpFall;
    float _forceJumpFall = 0.0f;
};
