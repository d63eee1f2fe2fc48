#pragma once
// Fades an image's colour each time it is enabled: the colour is set to the
// start colour, then tweened to the target over the duration after the delay
// (game seconds). A fade still running from an earlier enable is stopped first.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class FadeInImage : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::Image> _image;
    Engine::Color _colorStart{1.0f, 1.0f, 1.0f, 0.0f};
    Engine::Color _colorTarget{1.0f, 1.0f, 1.0f, 1.0f};
    float _duration = 0.0f;
    float _delay = 0.0f;

    void OnEnable() override;

private:
    Engine::Tween _fade;
};
