#pragma once
// Fades a canvas group in each time it is enabled: the alpha is set to the
// start value, then tweened to the target over the duration after the delay
// (game seconds). A fade still running from an earlier enable is stopped first.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

class FadeInCanvasGroup : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _alphaStart = 0.0f;
    float _alphaTarget = 1.0f;
    float _duration = 0.0f;
    float _delay = 0.0f;

    void OnEnable() override;

private:
    Engine::Tween _fade;
};
