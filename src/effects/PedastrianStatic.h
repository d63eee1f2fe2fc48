#pragma once
// Sways a standing figure: with s = time × speedFloat, local angles = (2 ×
// sin(offset + s + π/4), 0, 2 × sin(offset + s + 3π/4)) degrees, the offset
// drawn at start in [0, 2π) so that neighbours are out of step.
#include "engine/scene/Behaviour.h"

class PedastrianStatic : public Engine::Behaviour {
public:
    float speedFloat = 2.0f;
    float timeOffset = 0.0f;

    void Start() override;
    void Update() override;
};
