/*
 * Switches the scene to the finish's stencil view when a marked body enters; colliders without a
 * StencilMask on their own object change nothing, and empty object references are skipped.
 */
#include "duels/StencilFinishActive.h"

#include "duels/StencilMask.h"
#include "engine/anim/RenderSettings.h"

void StencilFinishActive::OnTriggerEnter(Engine::Collider& other) {
    auto* mask = other.GetComponent<StencilMask>();
    if (!mask) return;
    if (Engine::GameObject* stencil = mask->FinishStencil.Get()) stencil->SetActive(false);
    if (Engine::GameObject* camera = _stencilMaskCamera.Get()) camera->SetActive(true);
    Engine::RenderSettings::SetFogColor(ColorFog);
    Engine::RenderSettings::SetFogStartDistance(FOG_START);
    Engine::RenderSettings::SetFogEndDistance(FOG_END);
}
