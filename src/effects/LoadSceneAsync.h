#pragma once
// Starts loading _scene additively and waits until the load is done.
#include <memory>
#include <string>

#include "effects/ISequence.h"
#include "engine/scene/SceneManager.h"

class LoadSceneAsync : public ISequence {
public:
    std::string _scene;
    std::shared_ptr<Engine::AsyncOperation> _asyncOperation;

    void Init() override {}
    Engine::Routine Do() override;
};
