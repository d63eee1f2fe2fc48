/*
 * Turns a game start into a shadow setting, by one of two paths. With a stored average,
 * OnGameStart applies it at once; otherwise it starts Measure, which runs over several frames,
 * stores its result and applies it. Both paths end by disabling the behaviour. Without a
 * GameManager in the scene neither runs and it stays enabled.
 */
#include "core/flow/AdaptiveQualitySettingFPS.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace Jolvek::Utils {

void AdaptiveQualitySettingFPS::OnEnable() {
    _onGameStart = GameEvents::OnGameStart.Subscribe([this] { OnGameStart(); });
}

void AdaptiveQualitySettingFPS::OnDisable() {
    _onGameStart.Unsubscribe();
}

void AdaptiveQualitySettingFPS::ApplyShadows(float average) {
    // Hard shadows only above the target, none otherwise.
    Engine::QualitySettings::SetShadows(average > AVERAGE_TARGET_FPS ? 1 : 0);
}

void AdaptiveQualitySettingFPS::OnGameStart() {
    if (!Engine::GameObject::FindObjectOfType<JolvoManager::GameManager>()) return;
    if (Engine::PlayerPrefs::HasKey(KEY)) {
        ApplyShadows(Engine::PlayerPrefs::GetFloat(KEY));
        SetEnabled(false);
        return;
    }
    StartCoroutine(Measure());
}

Engine::Routine AdaptiveQualitySettingFPS::Measure() {
    float t = 0.0f;
    while (t < _lenghtMeasur) {
        float dt = Engine::Time::DeltaTime();
        // A frame of zero length has no rate and would divide by zero.
        if (dt > 0.0f) {
            float rate = 1.00002f / dt;
            // The average moves about 30 per second of frame time: 0.5 for a 60 fps frame, 1.5 for
            // a 20 fps one. From 25 at 20 fps it goes 23.5, 22, 20.5, 19, then swings about 20.
            float step = 0.5f * dt / TIME_60FPS;
            if (_averageFPS < rate)
                _averageFPS += step;
            else
                _averageFPS -= step;
        }
        t += dt;
        co_await Engine::WaitForSeconds(0.01f);
    }
    Engine::PlayerPrefs::SetFloat(KEY, _averageFPS);
    Engine::PlayerPrefs::Save();
    ApplyShadows(_averageFPS);
    SetEnabled(false);
}

}  // namespace Jolvek::Utils
