#pragma once
// What the jump obstacles share: the light jump's target objects, its force,
// the weight threshold, the IsJump flag, calling the jump callback with
// target objects' transforms (a missing callback skips the jump), and the
// segment's field overrides (_forceJump, _breakingMin and what a derived
// obstacle adds in DeclareLevelFields; read range-checked, a bad value is
// logged and the field keeps its value).
#include "core/flow/ILevelObjectFields.h"
#include "engine/assets/SettingsFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/IJumping.h"

class JumpingObstacle : public Engine::Behaviour, public IJumping, public ILevelObjectFields {
public:
    void SetDestinationJump(Engine::GameObject* o) { _destinationJump = o; }
    void SetHightJump(Engine::GameObject* o) { _hightJump = o; }
    void SetForceJump(float value) { _forceJump = value; }
    void SetBreakingMin(int value) { _breakingMin = value; }

    void SetIsJump(bool value) override { _isJump = value; }
    bool IsJump() const override { return _isJump; }
    int BreakingMin() const { return _breakingMin; }
    float ForceJump() const { return _forceJump; }

    void ApplyLevelFields(const Engine::SettingsJson& fields) override {
        ReadLevelFields(fields, GetGameObject().Name(),
                        [this](Engine::SettingsFields& f) { DeclareLevelFields(f); });
    }

protected:
    virtual void DeclareLevelFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _forceJump);
        ENGINE_SETTINGS_FIELD(f, _breakingMin);
    }

    static void Call(const JumpFunc& jumpFunc, const Engine::Ref<Engine::GameObject>& destination,
                     const Engine::Ref<Engine::GameObject>& height, float force, JumpView view) {
        if (!jumpFunc) return;
        Engine::GameObject* to = destination.Get();
        Engine::GameObject* over = height.Get();
        jumpFunc(to ? &to->GetTransform() : nullptr, over ? &over->GetTransform() : nullptr, force, view);
    }

    Engine::Ref<Engine::GameObject> _destinationJump;
    Engine::Ref<Engine::GameObject> _hightJump;
    float _forceJump = 0.0f;
    int _breakingMin = 4;
    bool _isJump = false;
};
