/*
 * Pushes an animated value into one shader global; among several enabled instances the last update
 * wins.
 */
#include "effects/BlinkFX.h"

#include "engine/anim/Shader.h"

namespace Jolvek {

void BlinkFX::OnEnable() {
    if (Engine::Animator* animator = anim.Get()) animator->SetTrigger(PLAY);
}

void BlinkFX::Update() {
    Engine::Shader::SetGlobalFloat(BLINK_FX, blinkFX);
}

}  // namespace Jolvek
