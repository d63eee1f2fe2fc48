#pragma once
// When a collider carrying a StencilMask enters: the mask's FinishStencil goes
// off, the stencil camera on, and the scene's fog takes ColorFog from 15 to 25.
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class StencilFinishActive : public Engine::Behaviour {
public:
    static constexpr float FOG_START = 15.0f;
    static constexpr float FOG_END = 25.0f;

    Engine::Ref<Engine::GameObject> _stencilMaskCamera;
    Engine::Color ColorFog{1.0f, 1.0f, 1.0f, 1.0f};

    void OnTriggerEnter(Engine::Collider& other) override;
};
