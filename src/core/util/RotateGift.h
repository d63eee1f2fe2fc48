#pragma once
// When enabled, turns its target to the back view.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class RotateGift : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 _showBack;
    Engine::Vector3 _showFront;  // not used
    void OnEnable() override {
        if (auto* t = _target.Get()) t->SetEulerAngles(_showBack);
    }
};
