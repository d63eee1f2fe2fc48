/*
 * Gathers the child particle systems once in Start, then recolours their materials whenever the
 * index changes.
 */
#include "effects/Splash_FX.h"

#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"

void Splash_FX::Start() {
    for (Engine::ParticleSystem* system : GetComponentsInChildren<Engine::ParticleSystem>(true))
        _systems.emplace_back(system);
}

void Splash_FX::Update() {
    if (n == nOld) return;
    if (n >= 0 && size_t(n) < col.size())
        for (auto& ref : _systems)
            if (Engine::ParticleSystem* system = ref.Get())
                if (auto* renderer = system->GetComponent<Engine::ParticleSystemRenderer>())
                    if (auto material = renderer->Material())
                        material->SetColor("_TintColor", col[size_t(n)]);
    // Recorded even when the index is out of range or a material is missing, so nothing is retried
    // until n changes.
    nOld = n;
}
