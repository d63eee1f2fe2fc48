#pragma once
// A side fan: the first character (a body with a PlayerHandler) that enters
// its trigger is pushed along `_directoinFan` by its WindImpact (added to the
// character when it has none) and OnFanActive(_directoinFan) is raised on it.
// A fan pushes once; later entries do nothing. Any body with a WindImpact that
// leaves the trigger stops one fan of it. A segment may set `_directoinFan`.
#include "core/flow/ILevelObjectFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class FanObstacle : public Engine::Behaviour, public ILevelObjectFields {
public:
    Engine::Vector3 _directoinFan = Engine::Vector3(1.0f, 0.0f, 0.0f);
    bool _isActive = false;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void ApplyLevelFields(const Engine::SettingsJson& fields) override;
};
