#pragma once
// Synchronous multicast events.
//
// - Handlers run in subscription order; raises may nest.
// - A raise works on a snapshot: a handler added during the raise does not run
//   in it; a handler unsubscribed during it still does, unless its
//   subscription token has been destroyed meanwhile (its owner is gone), in
//   which case it is skipped: no call ever reaches a destroyed subscriber.
// - Subscriptions are RAII tokens owned by the subscriber; destroying the
//   token removes the handler. Unsubscribing twice is harmless.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace Engine {

namespace Detail {
struct SlotBase {
    bool removed = false;  // unsubscribed: no longer in the list, may still run in a snapshot taken before
    bool dead = false;     // token destroyed: never runs again
    virtual ~SlotBase() = default;
};
}  // namespace Detail

// A subscription token. Movable, not copyable. Destroying it removes the handler
// for good (even from raises in progress).
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::SlotBase> slot) : _slot(std::move(slot)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _slot(std::move(other._slot)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Kill();
            _slot = std::move(other._slot);
        }
        return *this;
    }
    ~Subscription() { Kill(); }

    // Removes the handler from its event. A raise already in progress still
    // calls it (the snapshot rule).
    void Unsubscribe() {
        if (_slot) _slot->removed = true;
        _slot.reset();
    }
    bool Active() const { return _slot && !_slot->removed && !_slot->dead; }
    explicit operator bool() const { return Active(); }

private:
    void Kill() {
        if (_slot) {
            _slot->removed = true;
            _slot->dead = true;
        }
        _slot.reset();
    }
    std::shared_ptr<Detail::SlotBase> _slot;
};

// A bag of subscriptions that dies with its owner.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription s) {
        _items.push_back(std::move(s));
        return *this;
    }
    void Add(Subscription s) { _items.push_back(std::move(s)); }
    void Clear() { _items.clear(); }
    std::size_t Size() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler; it stays subscribed while the returned token lives.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        Compact();
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        _slots.push_back(slot);
        return Subscription(slot);
    }

    // Calls every handler subscribed when the raise starts, in order.
    void Invoke(Args... args) const {
        Compact();
        if (_slots.empty()) return;
        auto snapshot = _slots;  // shared_ptr copies keep the slots alive during the raise
        for (auto& slot : snapshot) {
            if (slot->dead) continue;
            Guard::Call("An event handler", "", [&] { slot->handler(args...); });
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    bool HasHandlers() const {
        for (auto& s : _slots)
            if (!s->removed) return true;
        return false;
    }
    std::size_t HandlerCount() const {
        std::size_t n = 0;
        for (auto& s : _slots)
            if (!s->removed) ++n;
        return n;
    }
    // Drops every handler (their tokens become inactive).
    void Clear() {
        for (auto& s : _slots) s->removed = true;
        _slots.clear();
    }

private:
    struct Slot : Detail::SlotBase {
        Handler handler;
    };
    void Compact() const {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) { return s->removed; });
    }
    mutable std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace Engine
