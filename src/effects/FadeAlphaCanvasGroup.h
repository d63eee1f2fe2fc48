#pragma once
// Fades a canvas group's alpha from _start to _end over _time seconds of game
// time (alpha 0..1); it always ends at _end, one frame after the fade.
#include "effects/ISequence.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

class FadeAlphaCanvasGroup : public ISequence {
public:
    Engine::Ref<Engine::CanvasGroup> _canvasGroups;
    float _start = 0.0f;
    float _end = 1.0f;
    float _time = 0.5f;

    void Init() override {}
    Engine::Routine Do() override;
};
