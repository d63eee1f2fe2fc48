#pragma once
// The event of an interface control (a button's click, a toggle's value...).
// Two kinds of listeners:
// - Subscribe: an Engine::Event subscription, held as a token by the subscriber;
// - AddListener(owner, handler): kept by the control itself (the stand-in for
//   listeners wired in a scene), skipped for good once its owner object is
//   destroyed; RemoveListeners(owner) drops them.
// Invoke calls the kept listeners first, in the order added, then the subscribers.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Guard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

template <class... Args>
class UIEvent {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) { return _event.Subscribe(std::move(handler)); }
    void AddListener(const Object& owner, Handler handler) {
        _listeners.push_back({Ref<Object>(const_cast<Object*>(&owner)), std::move(handler)});
    }
    void RemoveListeners(const Object& owner) {
        std::erase_if(_listeners, [&](const Listener& l) { return !l.owner || l.owner.Get() == &owner; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const {
        int n = int(_event.HandlerCount());
        for (auto& l : _listeners) n += l.owner ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        auto listeners = _listeners;
        for (auto& l : listeners)
            if (Object* owner = l.owner.Get())
                Guard::Call(
                    "A UI listener", [&l] { return DescribeOwner(l.owner); }, [&] { l.handler(args...); });
        _event.Invoke(args...);
    }

private:
    static std::string DescribeOwner(const Ref<Object>& owner) {
        if (auto* c = dynamic_cast<Component*>(owner.Get())) return c->Name();
        if (auto* go = dynamic_cast<GameObject*>(owner.Get())) return go->Name();
        return "a destroyed object";
    }
    struct Listener {
        Ref<Object> owner;
        Handler handler;
    };
    std::vector<Listener> _listeners;
    Event<Args...> _event;
};

}  // namespace Engine
