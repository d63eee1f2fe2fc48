#pragma once
// Runs an animation controller on game time. Animators step in the frame
// loop's timer phase (after Update, routines and timers, before tweens and
// LateUpdate), so parameters set in Update take effect in the same frame.
//
// - Parameters: triggers stay set until a transition consumes them or they are
//   reset; a name the controller lacks (or of another kind) is ignored with
//   one warning per name and animator.
// - Play, CrossFade and CrossFadeInFixedTime change state at once (queries see
//   the new state in the same frame).
// - Animation events: when a clip's playback passes an event's time the event
//   goes to every AnimationEventReceiver on this game object, once per pass,
//   also when one step jumps over several passes.
// - A disabled animator (or one on an inactive object) does not advance and
//   keeps its state; swapping the controller restarts every layer at its entry
//   state with parameters at their defaults; so does the next step after an
//   override controller in use gets another base controller.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorClipInfo.h"
#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorStateTransition.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class AnimatorController;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<const Engine::RuntimeAnimatorController>& RuntimeAnimatorController() const {
        return _controller;
    }
    void SetRuntimeAnimatorController(std::shared_ptr<const Engine::RuntimeAnimatorController> controller);
    bool HasController() const { return _machine != nullptr; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // Parameters.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;  // still set, not consumed
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    int ParameterCount() const;
    AnimatorControllerParameter GetParameter(int index) const;

    // States. layer -1 means the first layer that has the state. A normalised time
    // below zero (the default) starts at 0, or keeps the time when the state already plays.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = -1.0f);
    // Cross-fades over `normalizedTransitionDuration` of the current state's length.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    bool HasState(int layer, std::string_view stateName) const;

    int LayerCount() const { return int(_layers.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // The clips of the current state (and of the next one while cross-fading).
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    // The current state's name and clip name on a layer; "" when none.
    std::string CurrentStateName(int layer = 0) const;
    std::string CurrentClipName(int layer = 0) const;

    // Advances by `deltaTime` seconds (times Speed()); the frame loop calls it for
    // live animators, tests and tools may call it directly.
    void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        int state = -1;
        float time = 0.0f;  // seconds played in the state (unwrapped)
        bool fresh = true;  // nothing played yet: an event at the start time fires
        int next = -1;
        float nextTime = 0.0f;
        bool nextFresh = true;
        float fadeElapsed = 0.0f, fadeDuration = 0.0f;
        float weight = 1.0f;
    };

    static void StepAll();
    int FindParam(std::string_view name, AnimatorControllerParameterType type) const;
    bool Warn(std::string_view name, const char* what) const;
    int ResolveLayer(std::string_view stateName, int layer) const;
    float StateLength(int layer, int state) const;
    bool StateLoops(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    // The clip a state plays (overrides applied), resolved once per clip revision.
    const std::shared_ptr<const AnimationClip>& StateClip(int layer, int state) const;
    void Enter(int layerIndex, int state, float time, bool viaFade, float fadeSeconds);
    // False when a receiver destroyed this animator.
    bool FireEvents(int layer, int state, float from, float to, bool fresh);
    std::string ObjectName() const { return Name(); }
    bool ConditionsHold(const AnimatorStateTransition& t, const std::vector<int>& parameters) const;
    void Consume(const std::vector<int>& parameters);
    void EvaluateTransitions(int layerIndex, float prevTime);
    AnimatorStateInfo Info(int layer, int state, float time) const;

    std::shared_ptr<const Engine::RuntimeAnimatorController> _controller;
    std::vector<std::shared_ptr<const Engine::RuntimeAnimatorController>> _chain;
    const AnimatorController* _machine = nullptr;
    std::vector<Value> _values;
    std::vector<Layer> _layers;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    uint64_t _generation = 0;  // bumped by every state change and controller swap
    mutable std::set<std::string, std::less<>> _warned;
    mutable std::vector<std::vector<std::shared_ptr<const AnimationClip>>> _stateClips;  // [layer][state]
    mutable uint64_t _clipRevision = 0;
    mutable bool _stateClipsValid = false;
};

}  // namespace Engine
