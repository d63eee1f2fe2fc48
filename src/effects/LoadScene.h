#pragma once
// Starts loading _scene as the only scene, does not wait for it, and waits
// one frame.
#include <string>

#include "effects/ISequence.h"

class LoadScene : public ISequence {
public:
    std::string _scene;

    void Init() override {}
    Engine::Routine Do() override;
};
