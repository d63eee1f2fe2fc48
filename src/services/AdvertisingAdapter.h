#pragma once
// The game's persistent ad gate over the kit. Only its instance lookup exists
// so far: nothing creates one yet, so callers find none and show no ads.
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

class AdvertisingAdapter : public Engine::Behaviour {
public:
    // The one persistent ad gate, or null before it exists.
    static AdvertisingAdapter* Instance() { return Engine::SceneSingleton<AdvertisingAdapter>::Current(); }

    void Awake() override { Engine::SceneSingleton<AdvertisingAdapter>::Claim(this); }
    void OnDestroy() override { Engine::SceneSingleton<AdvertisingAdapter>::Release(this); }
};
