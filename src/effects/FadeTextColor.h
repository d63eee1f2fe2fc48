#pragma once
// Fades a 3D text colour's alpha from _start to _end over _time seconds; red,
// green and blue stay as they were when the step began. The first value
// written is the first frame's (the start value is not written before it).
#include "effects/ISequence.h"
#include "engine/scene/Ref.h"
#include "engine/ui/TextMesh.h"

class FadeTextColor : public ISequence {
public:
    Engine::Ref<Engine::TextMesh> _text;
    float _start = 0.0f;
    float _end = 1.0f;
    float _time = 0.5f;

    void Init() override {}
    Engine::Routine Do() override;
};
