/*
 * Keeps one program-wide list of named callbacks, each tied to a start-up moment, and runs the
 * matching ones through Guard::Call. Running removes nothing, so a second Run of a moment repeats
 * its hooks until Clear empties the list.
 */
#include "engine/scene/StartupHooks.h"

#include <exception>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
struct HookEntry {
    StartupMoment moment;
    std::string name;
    std::function<void()> fn;
};
std::vector<HookEntry>& Hooks() {
    static std::vector<HookEntry> hooks;
    return hooks;
}
}  // namespace

void StartupHooks::Register(StartupMoment moment, std::string name, std::function<void()> hook) {
    Hooks().push_back(HookEntry{moment, std::move(name), std::move(hook)});
}

void StartupHooks::Run(StartupMoment moment) {
    // Iterates over a copy, so a hook may register or clear hooks without invalidating the loop;
    // one added now waits for a later Run.
    auto hooks = Hooks();
    for (auto& h : hooks) {
        if (h.moment != moment) continue;
        Guard::Call("Start-up hook", h.name, h.fn);
    }
}

void StartupHooks::Clear() {
    Hooks().clear();
}

int StartupHooks::Count(StartupMoment moment) {
    int n = 0;
    for (auto& h : Hooks()) n += h.moment == moment ? 1 : 0;
    return n;
}

}  // namespace Engine
