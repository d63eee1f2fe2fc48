#pragma once
// A sneak zone: entering its trigger makes the character move at the zone's
// forward and side speeds, playing what _infoSneak names; a zone with an
// animation speed is a treadmill. Leaving the trigger ends it.
#include "engine/scene/Behaviour.h"
#include "runner/obstacles/ISneak.h"

class SneakObstacle : public Engine::Behaviour, public ISneak {
public:
    void SetInfoSneak(const InfoSneak& info) { _infoSneak = info; }
    void SetSneakSpeedForward(float value) { _sneakSpeedForward = value; }
    void SetSneakSpeedSide(float value) { _sneakSpeedSide = value; }
    const InfoSneak& Info() const { return _infoSneak; }

    void Sneak(SneakFunc skeakFunc) override {
        if (skeakFunc) skeakFunc(_sneakSpeedForward, _sneakSpeedSide, _infoSneak);
    }

private:
    InfoSneak _infoSneak;
    float _sneakSpeedForward = 8.0f;
    float _sneakSpeedSide = 5.0f;
};
