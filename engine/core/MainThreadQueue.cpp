/*
 * Collects callbacks in one mutex-guarded vector, which Drain takes over whole and runs outside
 * the lock.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_actions;
}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(g_mutex);
    g_actions.push_back(std::move(action));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // The swap empties the shared queue in one step. Running the actions under the lock
        // instead would deadlock as soon as one of them called Post.
        batch.swap(g_actions);
    }
    for (auto& action : batch) Guard::Call("A main-thread action", "", action);
    return int(batch.size());
}

int MainThreadQueue::Pending() {
    std::lock_guard lock(g_mutex);
    return int(g_actions.size());
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_actions.clear();
}

}  // namespace Engine
