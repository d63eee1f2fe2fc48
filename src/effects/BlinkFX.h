#pragma once
// Feeds the animated `blinkFX` value to the global shader float "BlinkFX"
// every frame, and plays its animator's "Play" trigger when enabled.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Jolvek {

class BlinkFX : public Engine::Behaviour {
public:
    static constexpr const char* PLAY = "Play";
    static constexpr const char* BLINK_FX = "BlinkFX";

    float blinkFX = 0.0f;
    Engine::Ref<Engine::Animator> anim;

    void OnEnable() override;
    void Update() override;
};

}  // namespace Jolvek
