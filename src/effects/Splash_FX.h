#pragma once
// Recolours the particle effects under it: on every frame in which `n`
// differs from the last applied index, each effect's material (when it has
// one) gets "_TintColor" = col[n] (an index outside the list changes nothing).
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class Splash_FX : public Engine::Behaviour {
public:
    std::vector<Engine::Color> col;
    int n = 0;
    int nOld = -1;

    void Start() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _systems;
};
