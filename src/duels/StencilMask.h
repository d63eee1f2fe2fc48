#pragma once
// Carried by the body that opens the finish's stencil view: FinishStencil is
// the object the view switches off.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class StencilMask : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> FinishStencil;
};
