/*
 * Runs each callback from a hook on a host object created for that updater. The static list owns
 * the updaters, while a hook holds only a weak pointer, so an updater taken off the list dies once
 * no caller keeps it. An anchor object marks the scene the list belongs to, and the static
 * functions check it before they touch the list.
 */
#include "core/util/FunctionFixedUpdater.h"

#include "engine/scene/GameObject.h"

namespace Jolvek::Utils {

FunctionFixedUpdater::FunctionFixedUpdater(Engine::GameObject* host, std::function<bool()> fn,
                                           std::string name, bool isActive)
    : hostObject(host), functionName(std::move(name)), active(isActive), updateFunc(std::move(fn)) {}

void FunctionFixedUpdater::InitIfNeeded() {
    if (initObject.Get()) return;
    // The earlier scene's anchor is gone with its scene: its updaters are forgotten.
    initObject = Engine::GameObject::Create("FunctionFixedUpdater_Global");
    updaterList.clear();
}

std::shared_ptr<FunctionFixedUpdater> FunctionFixedUpdater::Create(std::function<bool()> updateFunc,
                                                                   std::string functionName, bool active,
                                                                   bool stopAllWithSameName) {
    InitIfNeeded();
    // Runs before the new updater joins the list, so only older ones with this name are stopped.
    if (stopAllWithSameName) StopAllUpdatersWithName(functionName);
    // The name is read here, before it is moved into the updater below.
    Engine::GameObject* host = Engine::GameObject::Create("FunctionFixedUpdater Object " + functionName);
    auto& hook = host->AddComponent<StepHook>();
    std::shared_ptr<FunctionFixedUpdater> updater(
        new FunctionFixedUpdater(host, std::move(updateFunc), std::move(functionName), active));
    // A strong pointer here would let the hook keep the updater alive after the list has dropped
    // it.
    std::weak_ptr<FunctionFixedUpdater> weak = updater;
    hook.OnUpdate = [weak] {
        if (auto u = weak.lock()) u->Step();
    };
    updaterList.push_back(updater);
    return updater;
}

std::shared_ptr<FunctionFixedUpdater> FunctionFixedUpdater::Create(std::function<void()> updateFunc) {
    return Create(
        [fn = std::move(updateFunc)] {
            fn();
            return false;
        },
        "", true, false);
}

void FunctionFixedUpdater::Step() {
    // A paused updater stops at the first test: its callback is not called, so it cannot end
    // either.
    if (active && updateFunc && updateFunc()) DestroySelf();
}

void FunctionFixedUpdater::DestroySelf() {
    InitIfNeeded();
    // Keep this updater alive until the call returns: it may be the last owner.
    std::shared_ptr<FunctionFixedUpdater> keep;
    for (auto it = updaterList.begin(); it != updaterList.end(); ++it)
        if (it->get() == this) {
            keep = *it;
            updaterList.erase(it);
            break;
        }
    if (Engine::GameObject* host = hostObject.Get()) Engine::Object::Destroy(host);
}

void FunctionFixedUpdater::DestroyUpdater(const std::shared_ptr<FunctionFixedUpdater>& updater) {
    InitIfNeeded();
    if (updater) updater->DestroySelf();
}

void FunctionFixedUpdater::StopUpdaterWithName(const std::string& name) {
    InitIfNeeded();
    for (auto& u : updaterList)
        if (u->functionName == name) {
            // DestroySelf erases the slot that u refers to, hence the copy, and the loop must not
            // go on after that erase.
            auto keep = u;
            keep->DestroySelf();
            return;
        }
}

void FunctionFixedUpdater::StopAllUpdatersWithName(const std::string& name) {
    InitIfNeeded();
    // Each DestroySelf erases from updaterList, so the loop walks a copy.
    auto copy = updaterList;
    for (auto& u : copy)
        if (u->functionName == name) u->DestroySelf();
}

int FunctionFixedUpdater::Count() {
    InitIfNeeded();
    return int(updaterList.size());
}

}  // namespace Jolvek::Utils
