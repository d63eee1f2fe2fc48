#pragma once
// Shows the frame rate on the text label of its own object: every _refreshRate
// seconds of unscaled time, 1 divided by the last frame's unscaled duration,
// cut to an integer. A frame of no duration leaves the label as it was.
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace OrvantSDK {

class FpsCounter : public Engine::Behaviour {
public:
    float _refreshRate = 1.0f;

    void OnEnable() override { _text = GetComponent<Engine::Text>(); }
    void Update() override {
        float now = Engine::Time::UnscaledTime();
        if (now <= _nextRefresh) return;
        float delta = Engine::Time::UnscaledDeltaTime();
        if (_text && delta > 0.0f) _text->SetText(std::to_string(int(1.0f / delta)));
        _nextRefresh = now + _refreshRate;
    }

private:
    Engine::Ref<Engine::Text> _text;
    float _nextRefresh = 0.0f;
};

}  // namespace OrvantSDK
