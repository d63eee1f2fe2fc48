#pragma once
// Destroys its scene object, then waits one frame.
#include "effects/ISequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class DestroySceneObject : public ISequence {
public:
    Engine::Ref<Engine::GameObject> _object;

    void Init() override {}
    Engine::Routine Do() override;
};
