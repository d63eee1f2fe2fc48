#pragma once
// Receives the animation events of the animator on the same game object (the
// rig's root): a map from an event's function name to an operation. Derived
// components register their operations in their constructor or Awake.
#include <functional>
#include <map>
#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class AnimationEventReceiver : public Behaviour {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    // Replaces any operation of that name.
    void Register(const std::string& functionName, Handler handler);
    void Register(const std::string& functionName, std::function<void()> handler);
    void Unregister(const std::string& functionName);
    bool Has(const std::string& functionName) const { return _handlers.count(functionName) > 0; }

    // Runs the operation of the event's name; false when there is none.
    bool Receive(const AnimationEvent& e);

private:
    std::map<std::string, Handler, std::less<>> _handlers;
};

}  // namespace Engine
