#pragma once
// Fades a UI image colour's alpha from _start to _end over _time seconds;
// red, green and blue stay as they were when the step began.
#include "effects/ISequence.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class FadeAlphaUiImage : public ISequence {
public:
    Engine::Ref<Engine::Image> _image;
    float _start = 0.0f;
    float _end = 1.0f;
    float _time = 0.5f;

    void Init() override {}
    Engine::Routine Do() override;
};
