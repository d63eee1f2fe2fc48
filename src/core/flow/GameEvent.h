/*
 * Puts a trace line in front of a multicast event. A raise turns its arguments into trace values,
 * writes the line and only then passes the same arguments to the listeners, so the trace shows a
 * cause before whatever its listeners write. Subscribing, counting and clearing go straight to the
 * wrapped event.
 */
#pragma once
// A named game event: a synchronous multicast event whose every raise writes a
// trace line (kind "event", its name and its arguments).
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/math/Vector3.h"

template <class... Args>
class GameEvent {
public:
    explicit GameEvent(const char* name) : _name(name) {}
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    [[nodiscard]] Engine::Subscription Subscribe(typename Engine::Event<Args...>::Handler handler) {
        return _event.Subscribe(std::move(handler));
    }
    // Writes the trace line, then calls the listeners in subscription order.
    void Invoke(Args... args) const {
        // The argument list is built only when the trace wants this kind; the listeners are called
        // either way.
        if (Engine::Trace::Wants("event")) {
            Engine::Trace::Fields list = Engine::Trace::Fields::array();
            (list.push_back(TraceValue(args)), ...);
            // An event without arguments writes an empty string here, not an empty array: a raise
            // with 3 and 4 gives [3, 4], a raise with nothing gives "".
            Engine::Trace::Fields argsField = list.empty() ? Engine::Trace::Fields("") : list;
            Engine::Trace::Write("event", {{"name", _name}, {"args", argsField}});
        }
        _event.Invoke(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }
    bool HasHandlers() const { return _event.HasHandlers(); }
    std::size_t HandlerCount() const { return _event.HandlerCount(); }
    void Clear() { _event.Clear(); }
    const char* Name() const { return _name; }

private:
    template <class T>
    static Engine::Trace::Fields TraceValue(const T& value) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_arithmetic_v<U>) {
            return value;
        } else if constexpr (std::is_enum_v<U>) {
            return static_cast<std::underlying_type_t<U>>(value);
        } else if constexpr (std::is_convertible_v<U, std::string_view>) {
            // Text is tested before pointers, because a const char* is also a pointer and would
            // otherwise be written as "object".
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<U, Engine::Vector3>) {
            return Engine::Trace::Fields::array({value.x, value.y, value.z});
        } else if constexpr (std::is_pointer_v<U>) {
            // Payload objects are written as "object" (null when absent).
            return value ? Engine::Trace::Fields("object") : Engine::Trace::Fields(nullptr);
        } else {
            return "?";
        }
    }

    // Only the pointer is kept, so the text must outlive the event, as a string literal does.
    const char* _name;
    Engine::Event<Args...> _event;
};
