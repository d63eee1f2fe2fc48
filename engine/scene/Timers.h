#pragma once
// Named one-shot timers, periodic calls and per-frame and per-fixed-step
// updaters. Each is bound to a scene (the active scene unless given) and ends
// with it, and may be bound to an owner object too: it ends, without another
// call, once the owner is destroyed or marked for destruction. A callback that
// reaches an object must name it as owner. Any can be stopped by name. Timers
// run after routines each frame; fixed-step updaters run after the physics step.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Scene;

class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(uint64_t id) : _id(id) {}
    bool IsActive() const;
    void Stop() const;
    void Pause() const;
    void Resume() const;
    explicit operator bool() const { return _id != 0; }
    uint64_t Id() const { return _id; }

private:
    uint64_t _id = 0;
};

class Object;

struct TimerOptions {
    std::string name;
    bool unscaled = false;
    Scene* scene = nullptr;
    const Object* owner = nullptr;
};

class Timers {
public:
    // Calls `action` once after `seconds`.
    static TimerHandle After(float seconds, std::function<void()> action, TimerOptions options = {});
    // Calls `action` every `interval` seconds (first after one interval) until `stopWhen` returns true.
    static TimerHandle Every(float interval, std::function<void()> action,
                             std::function<bool()> stopWhen = {}, TimerOptions options = {});
    // Calls `update` every frame until it returns true.
    static TimerHandle EveryFrame(std::function<bool()> update, TimerOptions options = {});
    // Calls `update` after every physics step until it returns true.
    static TimerHandle EveryFixedStep(std::function<bool()> update, TimerOptions options = {});

    // Stops every timer of that name; returns how many.
    static int Stop(std::string_view name);
    static bool StopFirst(std::string_view name);
    static bool IsRunning(std::string_view name);
    static int Count();

private:
    friend class Runtime;
    friend class SceneManager;
    static void RunFrame();
    static void RunFixedStep();
    static void StopScene(int sceneHandle);
    static void Clear();
};

}  // namespace Engine
