#pragma once
// Starts unloading _scene with every object in it, does not wait for it, and
// waits one frame.
#include <string>

#include "effects/ISequence.h"

class UnLoadSceneAsync : public ISequence {
public:
    std::string _scene;

    void Init() override {}
    Engine::Routine Do() override;
};
