#pragma once
// Walls that narrow the lane: a character (a body with a PlayerHandler)
// entering at an x greater than `_clampPlayer.y` may steer within
// `_clampAnother`, any other within `_clampCenterPlayer`
// (OnClampVerticalWell(true, range)); leaving gives OnClampVerticalWell(false,
// (0, 0)), and the run returns to its own limits. `_clampPlayer.x` is not read.
#include "core/flow/ILevelObjectFields.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

class VerticalWallObstacle : public Engine::Behaviour, public ILevelObjectFields {
public:
    Engine::Vector2 _clampPlayer = Engine::Vector2(0.92f, 0.92f);
    Engine::Vector2 _clampCenterPlayer = Engine::Vector2(-0.35f, 0.66f);
    Engine::Vector2 _clampAnother = Engine::Vector2(1.98f, 3.6f);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void ApplyLevelFields(const Engine::SettingsJson& fields) override;
};
