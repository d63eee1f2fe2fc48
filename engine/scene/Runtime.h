#pragma once
// The frame loop. Each frame, in this order:
//   1. input (hooks), then the main-thread action queue;
//   2. fixed steps (accumulated scaled time in steps of Time::FixedDeltaTime()), each:
//      pending Start calls, FixedUpdate, physics (hooks), fixed-step routines and updaters;
//   3. pending Start calls, Update;
//   4. routines and tasks;
//   5. timers, then timer-phase hooks (tweens);
//   6. LateUpdate;
//   7. end of frame: end-of-frame routines, then hooks;
//   8. deferred destruction;
//   9. scene-load completions.
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;

enum class FramePhase { Input, Physics, Timers, EndOfFrame };

class Runtime {
public:
    // Resets time and creates the empty start scene. Called once before the first frame.
    static void Initialize();
    // Destroys every scene and object, stops routines, tasks and timers.
    static void Shutdown();
    static bool IsInitialized();

    // Runs one frame that took `unscaledDelta` seconds.
    static void Frame(float unscaledDelta);

    // Engine modules plug into the loop here; lower order runs first.
    static int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    static void RemoveHook(int id);

    // While at least one construction batch is open, added components wake only
    // when the outermost batch ends (scene builders and templates use this).
    static void BeginConstruction();
    static void EndConstruction();
    static bool InConstruction();

    // Behaviours tell the application's focus, pause and quit.
    static void BroadcastFocus(bool focus);
    static void BroadcastPause(bool pause);
    static void BroadcastQuit();

    // Visits every started, live behaviour (physics delivers callbacks with it).
    static int LiveBehaviourCount();

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Object;
    friend class SceneManager;
    static void ComponentAdded(Component& c);
    static void QueueStart(Behaviour& b);
    static void BehaviourGone(Behaviour& b);
    static void RunStarts();
    static void DestroyDeferred();
    static void Enqueue(class Object* o, float delay);
    static void DestroyNow(class Object* o);
    static void DestroyOne(class Object* o);
    static void MarkSubtree(const std::vector<Ref<GameObject>>& subtree);
};

}  // namespace Engine
