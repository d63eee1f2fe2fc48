#pragma once
// The game's persistent ad gate over the kit. Only its instance lookup exists
// so far: nothing creates one yet, so callers find none and show no ads.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class AdvertisingAdapter : public Engine::Behaviour {
public:
    // The one persistent ad gate, or null before it exists.
    static AdvertisingAdapter* Instance() { return s_instance.Get(); }

    void Awake() override {
        if (!s_instance) s_instance = this;
    }
    void OnDestroy() override {
        if (s_instance.Get() == this) s_instance.Reset();
    }

private:
    static inline Engine::Ref<AdvertisingAdapter> s_instance;
};
