#pragma once
// A component with an enabled flag and the frame lifecycle:
// Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy,
// trigger and collision callbacks, application focus, pause and quit.
#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Collider;
class Collision;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in the hierarchy, and OnEnable has run.
    bool IsActiveAndEnabled() const { return _live; }

    // Starts a routine owned by this behaviour: it runs at once up to its first
    // wait, and stops when the object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // The token of this behaviour's task scope: cancelled when the object is
    // deactivated or destroyed (the waits of the scope's tasks then end at once,
    // while the behaviour still exists). A task that is a member of the behaviour
    // joins the scope by itself; pass the token to a wait of any other task that
    // works on the behaviour.
    CancellationToken TaskScope() const;

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnApplicationFocus(bool focus) { (void)focus; }
    virtual void OnApplicationPause(bool pause) { (void)pause; }
    virtual void OnApplicationQuit() {}

    // Behaviours with a lower order run their per-frame callbacks first
    // (creation order among equals).
    virtual int ExecutionOrder() const { return 0; }

private:
    friend class Runtime;
    void InternalAwake() override;
    void InternalActivate() override;
    void InternalDeactivate() override;
    void InternalDestroy() override;
    void EndTaskScope();
    // Runs a lifecycle callback under the engine's error policy.
    void Call(const char* callback, void (Behaviour::*fn)());

    bool _enabled = true;
    bool _live = false;  // OnEnable ran, OnDisable not since
    bool _started = false;
    bool _startQueued = false;
    int _listIndex = -1;     // place in the runtime's started list
    uint64_t _sequence = 0;  // creation order
    mutable std::optional<CancellationSource> _taskScope;
};

}  // namespace Engine
