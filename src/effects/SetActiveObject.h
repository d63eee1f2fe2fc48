#pragma once
// Sets every object of _objects active or inactive, in order, then waits one
// frame.
#include <vector>

#include "effects/ISequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class SetActiveObject : public ISequence {
public:
    std::vector<Engine::Ref<Engine::GameObject>> _objects;
    bool _setActive = true;

    void Init() override {}
    Engine::Routine Do() override;
};
