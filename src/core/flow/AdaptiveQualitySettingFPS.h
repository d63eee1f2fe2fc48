#pragma once
// A one-time frame-rate measurement on the first level played: the average
// decides whether shadows are drawn, and is kept in the preference store.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Jolvek::Utils {

class AdaptiveQualitySettingFPS : public Engine::Behaviour {
public:
    static constexpr const char* KEY = "AVERAGE_FPS";
    static constexpr float TIME_60FPS = 0.016667f;
    static constexpr float AVERAGE_TARGET_FPS = 25.0f;

    float _lenghtMeasur = 4.0f;
    float _averageFPS = 25.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStart();
    Engine::Routine Measure();
    void ApplyShadows(float average);
    Engine::Subscription _onGameStart;
};

}  // namespace Jolvek::Utils
