/*
 * Keeps one operation per function name and runs the matching one when an event arrives.
 */
#include "engine/anim/AnimationEventReceiver.h"

#include "engine/core/Guard.h"
#include "engine/scene/Ref.h"

namespace Engine {

void AnimationEventReceiver::Register(const std::string& functionName, Handler handler) {
    _handlers[functionName] = std::move(handler);
}

void AnimationEventReceiver::Register(const std::string& functionName, std::function<void()> handler) {
    // Wraps an operation without parameters so that both kinds fit one map; the event's values are
    // dropped.
    _handlers[functionName] = [h = std::move(handler)](const AnimationEvent&) { h(); };
}

void AnimationEventReceiver::Unregister(const std::string& functionName) {
    _handlers.erase(functionName);
}

bool AnimationEventReceiver::Receive(const AnimationEvent& e) {
    auto it = _handlers.find(e.functionName);
    if (it == _handlers.end()) return false;
    Handler h = it->second;  // the handler may re-register itself
    // The handler may destroy this component, so the description checks the reference before using
    // it, and no member is touched after the call. The result true means an operation was found,
    // not that it succeeded.
    Ref<AnimationEventReceiver> self(this);
    Guard::Call(
        "Animation event receiver",
        [&] {
            return (self ? self->Name() : std::string("a destroyed object")) + " (" + e.functionName + ")";
        },
        [&] { h(e); });
    return true;
}

}  // namespace Engine
