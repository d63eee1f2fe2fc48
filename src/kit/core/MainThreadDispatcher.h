#pragma once
// The kit's door to the main-thread action queue: actions enqueued from any thread run on the next frame.
#include <functional>

#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Behaviour.h"

namespace OrvantSDK {

class MainThreadDispatcher : public Engine::Behaviour {
public:
    static void Enqueue(std::function<void()> action) { Engine::MainThreadQueue::Post(std::move(action)); }
};

}  // namespace OrvantSDK
