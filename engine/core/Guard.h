#pragma once
// The one error policy for game code that the engine calls (lifecycle
// callbacks, construction wake-up, frame hooks, event handlers, UI handlers,
// animation event receivers, timers, main-thread actions): an exception of any
// kind is logged once as an error naming the callback and its object, and goes
// no further, so one faulty component never stops the frame or the other
// handlers of an event.
//
//   Guard::Call("Update", *this, [&] { Update(); });
//
// `who` names the object: a string, or a callable giving one (called only when
// the body failed, so the body may destroy the object it names by name only
// through a callable that checks).
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

class Guard {
public:
    template <class Who, class F>
    static bool Call(const char* callback, Who&& who, F&& body) noexcept {
        try {
            std::forward<F>(body)();
            return true;
        } catch (...) {
            if constexpr (std::is_invocable_v<Who>)
                Report(callback, Describe(std::forward<Who>(who)));
            else
                Report(callback, std::string_view(who));
            return false;
        }
    }

    // Logs the exception in flight: "<callback> of <who> failed: <what>" (without "of" when `who` is empty).
    [[gnu::cold]] static void Report(const char* callback, std::string_view who) noexcept;

private:
    template <class Who>
    static std::string Describe(Who&& who) noexcept {
        try {
            return std::string(std::forward<Who>(who)());
        } catch (...) {
            return {};
        }
    }
};

}  // namespace Engine
