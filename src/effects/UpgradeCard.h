#pragma once
// Slides from its start position to the origin as the animated `blend` goes
// from 0 to 1: local position = start × (1 - clamp(blend, 0, 1)).
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class UpgradeCard : public Engine::Behaviour {
public:
    float blend = 0.0f;
    Engine::Vector3 startPos;

    void Start() override;
    void Update() override;
};
