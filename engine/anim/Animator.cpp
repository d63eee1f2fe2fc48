/*
 * Plays an animation state machine, one playing state per layer, with an optional second state
 * that is fading in. The frame loop calls StepAll, which steps the live animators; a step advances
 * each layer, delivers the events its playback passed, then either moves a running fade on or
 * looks for a transition to take. Play, the cross-fades and transitions go through Enter, which
 * bumps _generation, so a step can tell that an event receiver changed the state under it.
 * Parameter values sit in _values, in the order of the machine's parameter list, and a controller
 * must be set before names resolve.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {
// Passes of a looping clip that one step may report events for.
constexpr int MAX_PASSES_PER_STEP = 1000;

// Raw pointers to the enabled animators, in the order they were enabled. OnEnable adds an entry;
// OnDisable and the destructor take it out.
std::vector<Animator*>& Live() {
    static std::vector<Animator*> live;
    return live;
}
}  // namespace

// The first animator ever built registers a single hook that steps all of them. One hook per
// animator would advance each of them several times a frame.
Animator::Animator() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::AddHook(FramePhase::Timers, &Animator::StepAll, -100);
    }
}

// Erasing an absent pointer does nothing, so this may follow OnDisable. Without it StepAll could
// build a Ref from a dangling pointer.
Animator::~Animator() {
    std::erase(Live(), this);
}

void Animator::OnEnable() {
    Live().push_back(this);
}

void Animator::OnDisable() {
    std::erase(Live(), this);
}

void Animator::StepAll() {
    // Steps over a snapshot, because event receivers may enable, disable or destroy animators and
    // so change Live() during the loop. An animator enabled meanwhile waits for the next pass.
    std::vector<Ref<Animator>> animators(Live().begin(), Live().end());
    for (auto& a : animators) {
        Animator* animator = a.Get();
        // Tested here and not when the snapshot is taken: a receiver of an animator stepped
        // earlier in this pass may have destroyed or disabled this one.
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        float dt = animator->_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                             : Time::DeltaTime();
        animator->Step(dt);
    }
}

// Restarts everything, also when given the controller already in use, which is how Step reacts to
// a changed base. The pointer comes by value, so passing _controller itself works. A null
// controller leaves no layers and no parameters.
void Animator::SetRuntimeAnimatorController(
    std::shared_ptr<const Engine::RuntimeAnimatorController> controller) {
    _controller = std::move(controller);
    // Keep the whole chain of wrapped controllers alive: an override's base may be
    // replaced while this animator still reads the old state machine (until its next step).
    _chain.clear();
    // Follows the overrides down to the first controller that is not one, or to an override
    // without a base. An override over an override over a plain controller gives three entries.
    for (auto c = _controller; c;) {
        _chain.push_back(c);
        auto* o = dynamic_cast<const AnimatorOverrideController*>(c.get());
        c = o ? o->BaseController() : nullptr;
    }
    // A plain pointer; the references in _chain are what keep it valid.
    _machine = _controller ? _controller->StateMachine() : nullptr;
    _values.clear();
    _layers.clear();
    _stateClips.clear();
    _stateClipsValid = false;
    // Counts even when the new controller is null, so that a step whose receiver made the swap
    // drops the rest of its layer.
    ++_generation;
    if (!_machine) return;
    for (const auto& p : _machine->Parameters())
        _values.push_back({p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    // Layers, values and the invalidated clip cache must be in place before the first Enter, which
    // indexes _layers and may look up the clip for the trace.
    _layers.resize(_machine->Layers().size());
    for (size_t i = 0; i < _layers.size(); ++i) {
        const auto& layer = _machine->Layers()[i];
        // The base layer ignores the weight in its asset, in line with SetLayerWeight, which
        // refuses layer 0.
        _layers[i].weight = i == 0 ? 1.0f : layer.defaultWeight;
        Enter(int(i), _machine->Resolved()[i].entry, 0.0f, false, 0.0f);
    }
}

// ---- parameters -------------------------------------------------------------

bool Animator::Warn(std::string_view name, const char* what) const {
    // The kind is part of the key, so one name can warn once as a trigger and once as an int
    // parameter. The set outlives a controller swap: a name already reported stays silent under
    // the next controller.
    std::string key = std::string(what) + ":" + std::string(name);
    if (!_warned.insert(key).second) return false;
    Log::Warningf("Animator on '{}': {} '{}' does not exist", ObjectName(), what, name);
    return true;
}

int Animator::FindParam(std::string_view name, AnimatorControllerParameterType type) const {
    int i = _machine ? _machine->FindParameter(name) : -1;
    // A parameter of another type counts as missing. Asking for the trigger "Run" as an int gives
    // -1 and the int parameter warning, so no caller reads the wrong field of Value.
    if (i < 0 || _values[size_t(i)].type != type) {
        const char* kind = type == AnimatorControllerParameterType::Trigger ? "trigger"
                           : type == AnimatorControllerParameterType::Bool  ? "bool parameter"
                           : type == AnimatorControllerParameterType::Int   ? "int parameter"
                                                                            : "float parameter";
        Warn(name, kind);
        return -1;
    }
    return i;
}

// Only raises the flag; the transition is taken in a later step. Setting it twice before that step
// is the same as setting it once.
void Animator::SetTrigger(std::string_view name) {
    int i = FindParam(name, AnimatorControllerParameterType::Trigger);
    if (i < 0) return;
    _values[size_t(i)].b = true;
    if (Trace::Wants("anim"))
        Trace::Write("anim", {{"event", "trigger"}, {"object", ObjectName()}, {"name", std::string(name)}});
}

void Animator::ResetTrigger(std::string_view name) {
    int i = FindParam(name, AnimatorControllerParameterType::Trigger);
    if (i >= 0) _values[size_t(i)].b = false;
}

bool Animator::GetTrigger(std::string_view name) const {
    int i = FindParam(name, AnimatorControllerParameterType::Trigger);
    return i >= 0 && _values[size_t(i)].b;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = FindParam(name, AnimatorControllerParameterType::Bool);
    if (i >= 0) _values[size_t(i)].b = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = FindParam(name, AnimatorControllerParameterType::Bool);
    return i >= 0 && _values[size_t(i)].b;
}

void Animator::SetInteger(std::string_view name, int value) {
    int i = FindParam(name, AnimatorControllerParameterType::Int);
    if (i >= 0) _values[size_t(i)].i = value;
}

// An unknown name reads as 0 and warns like a write does. HasParameter asks without a warning.
int Animator::GetInteger(std::string_view name) const {
    int i = FindParam(name, AnimatorControllerParameterType::Int);
    return i >= 0 ? _values[size_t(i)].i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = FindParam(name, AnimatorControllerParameterType::Float);
    if (i >= 0) _values[size_t(i)].f = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = FindParam(name, AnimatorControllerParameterType::Float);
    return i >= 0 ? _values[size_t(i)].f : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return _machine && _machine->FindParameter(name) >= 0;
}

int Animator::ParameterCount() const {
    return _machine ? int(_machine->Parameters().size()) : 0;
}

// Gives the definition from the controller, with its defaults, not the value now in _values. An
// index out of range gives a default-constructed parameter.
AnimatorControllerParameter Animator::GetParameter(int index) const {
    if (!_machine || index < 0 || index >= ParameterCount()) return {};
    return _machine->Parameters()[size_t(index)];
}

// ---- states -----------------------------------------------------------------

int Animator::ResolveLayer(std::string_view stateName, int layer) const {
    if (!_machine) return -1;
    const auto& layers = _machine->Layers();
    // A given layer is the only one searched: a state that exists on another layer still gives -1.
    if (layer >= 0)
        return layer < int(layers.size()) && layers[size_t(layer)].FindState(stateName) >= 0 ? layer : -1;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].FindState(stateName) >= 0) return int(i);
    return -1;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    // The first test matters: for layer -1 and an unknown state, ResolveLayer returns -1 too, and
    // the comparison alone would report a match.
    return layer >= 0 && ResolveLayer(stateName, layer) == layer;
}

const std::shared_ptr<const AnimationClip>& Animator::StateClip(int layer, int state) const {
    static const std::shared_ptr<const AnimationClip> none;
    if (!_machine || state < 0) return none;
    // The revision is shared by all controllers, so a change in it refills the table for every
    // layer, even if another controller caused it. States without a clip get a null entry, which
    // keeps the indices equal to those of the machine. The returned reference points into this
    // table and dies with the next refill.
    if (!_stateClipsValid || _clipRevision != RuntimeAnimatorController::ClipRevision()) {
        _stateClips.assign(_machine->Layers().size(), {});
        for (size_t l = 0; l < _stateClips.size(); ++l)
            for (const auto& s : _machine->Layers()[l].states)
                _stateClips[l].push_back(s.clip.empty() ? nullptr : _controller->ResolveClip(s.clip));
        _clipRevision = RuntimeAnimatorController::ClipRevision();
        _stateClipsValid = true;
    }
    return _stateClips[size_t(layer)][size_t(state)];
}

// A state without a clip has length 0 and, in StateLoops, does not loop. The same holds for state
// -1.
float Animator::StateLength(int layer, int state) const {
    const auto& clip = StateClip(layer, state);
    return clip ? clip->Length() : 0.0f;
}

bool Animator::StateLoops(int layer, int state) const {
    const auto& clip = StateClip(layer, state);
    return clip && clip->IsLooping();
}

// Needs a machine and a valid state, unlike StateLength. The parameter is read at each call, so a
// change works from the next step on: speed 1 with a parameter of 0.5 plays at half speed.
float Animator::StateSpeed(int layer, int state) const {
    float speed = _machine->Layers()[size_t(layer)].states[size_t(state)].speed;
    int i = _machine->Resolved()[size_t(layer)].states[size_t(state)].speedParameter;
    if (i >= 0) speed *= _values[size_t(i)].f;
    return speed;
}

void Animator::Enter(int layerIndex, int state, float time, bool viaFade, float fadeSeconds) {
    ++_generation;
    Layer& st = _layers[size_t(layerIndex)];
    // A fade needs a state to fade from; on a layer without one, the new state starts at once.
    if (viaFade && st.state >= 0) {
        // If A fades to B when C is requested, B becomes the current state at the time it has
        // reached and C fades in from there. Its fresh flag moves along, so an event at B's start
        // that has not fired yet is not lost.
        if (st.next >= 0) {  // a fade in progress completes at once
            st.state = st.next;
            st.time = st.nextTime;
            st.fresh = st.nextFresh;
        }
        st.next = state;
        st.nextTime = time;
        st.nextFresh = true;
        st.fadeElapsed = 0.0f;
        st.fadeDuration = fadeSeconds;
    } else {
        // A cut also drops a fade in progress, through next = -1 below.
        st.state = state;
        st.time = time;
        st.fresh = true;
        st.next = -1;
    }
    if (Trace::Wants("anim")) {
        const auto& clip = StateClip(layerIndex, state);
        Trace::Write("anim", {{"event", "state"},
                              {"object", ObjectName()},
                              {"layer", layerIndex},
                              {"state", _machine->Layers()[size_t(layerIndex)].states[size_t(state)].name},
                              {"clip", clip ? clip->Name() : std::string()}});
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int li = ResolveLayer(stateName, layer);
    if (li < 0) {
        Warn(stateName, "state");
        return;
    }
    int s = _machine->Layers()[size_t(li)].FindState(stateName);
    const Layer& st = _layers[size_t(li)];
    // Without an explicit time a playing state is left alone. While a fade runs this does not
    // apply: Play then cancels the fade and starts the state at 0, even if it is the one being
    // faded out.
    if (normalizedTime < 0.0f && st.state == s && st.next < 0) return;
    // Turns the fraction into seconds: 0.5 of a 2 s clip starts at 1 s. A state without a clip
    // starts at 0.
    float t = normalizedTime < 0.0f ? 0.0f : normalizedTime * StateLength(li, s);
    Enter(li, s, t, false, 0.0f);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int li = ResolveLayer(stateName, layer);
    if (li < 0) {
        Warn(stateName, "state");
        return;
    }
    const Layer& st = _layers[size_t(li)];
    // During a fade the incoming state gives the length, since Enter will make it the current one
    // before the new fade starts.
    int from = st.next >= 0 ? st.next : st.state;
    // A duration of 0.25 from a 1 s clip fades for 0.25 s. If the source has no clip the result is
    // 0, and the change becomes a cut.
    float seconds = normalizedTransitionDuration * StateLength(li, from);
    int s = _machine->Layers()[size_t(li)].FindState(stateName);
    CrossFadeInFixedTime(stateName, seconds, li, std::max(normalizedTimeOffset, 0.0f) * StateLength(li, s));
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer,
                                    float fixedTimeOffset) {
    int li = ResolveLayer(stateName, layer);
    if (li < 0) {
        Warn(stateName, "state");
        return;
    }
    int s = _machine->Layers()[size_t(li)].FindState(stateName);
    // A duration of zero or less is a cut. There is no test for the state already playing, as Play
    // has, so fading to the current state starts it anew.
    Enter(li, s, std::max(fixedTimeOffset, 0.0f), transitionSeconds > 0.0f, transitionSeconds);
}

std::string Animator::GetLayerName(int layer) const {
    if (!_machine || layer < 0 || layer >= LayerCount()) return {};
    return _machine->Layers()[size_t(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    // Without a machine _layers is empty, so the loop never touches the null pointer.
    for (int i = 0; i < LayerCount(); ++i)
        if (_machine->Layers()[size_t(i)].name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? _layers[size_t(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount())
        _layers[size_t(layer)].weight = weight;  // the base layer stays at 1
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    AnimatorStateInfo info;
    if (!_machine || state < 0) return info;
    info.name = _machine->Layers()[size_t(layer)].states[size_t(state)].name;
    info.layerName = _machine->Layers()[size_t(layer)].name;
    info.length = StateLength(layer, state);
    // The time is unwrapped, so a looping 1 s clip at 1.45 s reports 1.45. A state of no length
    // reports 1, as if finished.
    info.normalizedTime = info.length > 0.0f ? time / info.length : 1.0f;
    info.speed = StateSpeed(layer, state);
    info.loop = StateLoops(layer, state);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return Info(layer, _layers[size_t(layer)].state, _layers[size_t(layer)].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return Info(layer, _layers[size_t(layer)].next, _layers[size_t(layer)].nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && _layers[size_t(layer)].next >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (layer < 0 || layer >= LayerCount()) return out;
    const Layer& st = _layers[size_t(layer)];
    // The current clip gets what the next one leaves: 0.05 s into a fade of 0.25 s they weigh 0.8
    // and 0.2. Outside a fade, or with a fade of no length, the weight is 1.
    float w = st.next >= 0 && st.fadeDuration > 0.0f ? 1.0f - std::min(st.fadeElapsed / st.fadeDuration, 1.0f)
                                                     : 1.0f;
    if (const auto& clip = StateClip(layer, st.state)) out.push_back({clip, w});
    return out;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (layer < 0 || layer >= LayerCount()) return out;
    const Layer& st = _layers[size_t(layer)];
    if (st.next < 0) return out;
    float w = st.fadeDuration > 0.0f ? std::min(st.fadeElapsed / st.fadeDuration, 1.0f) : 1.0f;
    if (const auto& clip = StateClip(layer, st.next)) out.push_back({clip, w});
    return out;
}

std::string Animator::CurrentStateName(int layer) const {
    return GetCurrentAnimatorStateInfo(layer).name;
}

std::string Animator::CurrentClipName(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const auto& clip = StateClip(layer, _layers[size_t(layer)].state);
    return clip ? clip->Name() : std::string();
}

// ---- stepping ---------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorStateTransition& t, const std::vector<int>& parameters) const {
    // All conditions must hold, and an empty list does. parameters[k] is the index into _values
    // for conditions[k]; a negative one fails the transition.
    for (size_t k = 0; k < t.conditions.size(); ++k) {
        const auto& c = t.conditions[k];
        int i = parameters[k];
        if (i < 0) return false;
        const Value& v = _values[size_t(i)];
        bool isFloat = v.type == AnimatorControllerParameterType::Float;
        float number = isFloat ? v.f : float(v.i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Compares as integers, with the threshold cut toward zero: 2.7 matches the value
                // 2.
                ok = v.i == int(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != int(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears only the triggers the taken transition names; its bools and numbers stay, and so do
// triggers used by other transitions.
void Animator::Consume(const std::vector<int>& parameters) {
    for (int i : parameters) {
        if (i >= 0 && _values[size_t(i)].type == AnimatorControllerParameterType::Trigger)
            _values[size_t(i)].b = false;
    }
}

// Called only while no fade runs, so a transition cannot interrupt another. The first pass tries
// the any-state transitions, the second those leaving the current state; in each, list order
// decides and the first that fits ends the search. prevTime is the state's time before this step.
void Animator::EvaluateTransitions(int layerIndex, float prevTime) {
    const auto& layer = _machine->Layers()[size_t(layerIndex)];
    const auto& resolved = _machine->Resolved()[size_t(layerIndex)];
    const Layer& st = _layers[size_t(layerIndex)];
    float length = StateLength(layerIndex, st.state);
    bool loops = StateLoops(layerIndex, st.state);
    for (int pass = 0; pass < 2; ++pass) {
        bool any = pass == 0;
        for (int ti : any ? resolved.anyState : resolved.states[size_t(st.state)].outgoing) {
            const auto& t = layer.transitions[size_t(ti)];
            const auto& rt = resolved.transitions[size_t(ti)];
            int to = rt.to;
            // Otherwise a bool condition that stays true would restart the state at every step.
            if (any && to == st.state && !t.canTransitionToSelf) continue;
            if (!ConditionsHold(t, rt.conditionParameters)) continue;
            if (t.hasExitTime && length > 0.0f) {
                float before = prevTime / length, now = st.time / length;
                // A looping state with an exit time below 1 may leave once per pass. With exit
                // time 0.75, a step from 1.70 to 1.80 passes, as floor(1.05) is above floor(0.95);
                // a step from 1.80 to 1.85 does not and waits for 2.75. In the other cases the
                // total playback only has to reach the exit time.
                bool reached = (!loops || t.exitTime >= 1.0f)
                                   ? now >= t.exitTime
                                   : std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
                if (!reached) continue;
            }
            Consume(rt.conditionParameters);
            // The offset is a fraction of the target's length, but the duration is in seconds.
            // st.state may now differ, so the search must end here.
            Enter(layerIndex, to, t.offset * StateLength(layerIndex, to), t.duration > 0.0f, t.duration);
            return;
        }
    }
}

// Reports the events between from and to. The start is excluded unless the state is fresh: an
// event at 0.4 fires in the step 0.35 to 0.4 and not again in 0.4 to 0.45. Playing backwards
// reports nothing.
bool Animator::FireEvents(int layer, int state, float from, float to, bool fresh) {
    if (!StateClip(layer, state) || StateClip(layer, state)->Events().empty() || to < from) return true;
    // A copy: a receiver may swap the clip while its events are delivered.
    std::shared_ptr<const AnimationClip> clip = StateClip(layer, state);
    if (!clip || clip->Events().empty() || to < from) return true;
    // These point into the clip's own list, which the local shared_ptr keeps alive during
    // delivery.
    std::vector<const AnimationEvent*> due;
    float length = clip->Length();
    auto passes = [&](float t) { return fresh ? t >= from && t <= to : t > from && t <= to; };
    // Playback cannot pass anything in a clip of no length, so all its events fire once, on entry.
    if (length <= 0.0f) {
        if (fresh)
            for (const auto& e : clip->Events()) due.push_back(&e);
    } else if (clip->IsLooping()) {
        // For a 1 s clip, a step from 0.6 to 3.6 visits passes 0 to 3; an event at 0.4 is due at
        // 1.4, 2.4 and 3.4, while passes() drops the one at 0.4.
        double first = std::floor(double(from) / length), last = std::floor(double(to) / length);
        // Infinity or NaN must not reach the conversion to int below.
        if (!std::isfinite(first) || !std::isfinite(last)) return true;
        int count = int(std::min(last - first, double(MAX_PASSES_PER_STEP)));
        for (int i = 0; i <= count; ++i) {
            float k = float(first + double(i));
            for (const auto& e : clip->Events())
                if (passes(std::clamp(e.time, 0.0f, length) + k * length)) due.push_back(&e);
        }
    } else {
        // Playback stops at the clip's end for events, though the state's time runs on. A state
        // entered beyond its end still fires an event placed exactly there.
        from = std::min(from, length);
        to = std::min(to, length);
        if (to > from || fresh)
            for (const auto& e : clip->Events())
                if (passes(std::clamp(e.time, 0.0f, length))) due.push_back(&e);
    }
    if (due.empty()) return true;
    Ref<Animator> self(this);
    for (const AnimationEvent* e : due) {
        // Looked up again for each event, since the previous one may have added or removed
        // receivers. Events already collected are delivered even if a receiver changes the state;
        // Step notices that afterwards.
        auto receivers = GetGameObject().GetComponents<AnimationEventReceiver>();
        std::vector<Ref<AnimationEventReceiver>> refs(receivers.begin(), receivers.end());
        bool handled = false;
        AnimationEvent copy = *e;  // the clip may be swapped by a receiver
        for (auto& r : refs) {
            if (!r) continue;
            // Receive stands left of the ||, so later receivers get the event too once one has
            // handled it.
            handled = r->Receive(copy) || handled;
            // After destruction no member may be touched, so the result has to travel up to Step,
            // which returns at once.
            if (!self) return false;
        }
        if (!handled) Warn(copy.functionName, "receiver for animation event");
    }
    return true;
}

void Animator::Step(float deltaTime) {
    // The old machine is still held by _chain, so a new one cannot sit at the same address and
    // pass for it.
    if (_controller && _controller->StateMachine() != _machine) SetRuntimeAnimatorController(_controller);
    if (!_machine) return;
    Ref<Animator> self(this);
    float d = deltaTime * _speed;
    for (size_t li = 0; li < _layers.size(); ++li) {
        int layer = int(li);
        if (_layers[li].state < 0) continue;
        uint64_t generation = _generation;
        // Valid only until FireEvents: a receiver may swap the controller and resize _layers,
        // hence the fresh lookups by index below.
        Layer& st = _layers[li];
        float prev = st.time;
        bool fresh = st.fresh;
        st.time += d * StateSpeed(layer, st.state);
        // Cleared before the events go out, so that a receiver entering a state anew keeps the
        // true that Enter sets.
        st.fresh = false;
        if (!FireEvents(layer, st.state, prev, _layers[li].time, fresh)) return;
        // A receiver changed a state or the controller, so this layer is done for now and what it
        // entered starts moving in the next step. The count covers all layers: a change on another
        // one ends this layer's step too.
        if (generation != _generation || li >= _layers.size()) continue;
        if (_layers[li].next >= 0) {
            Layer& fade = _layers[li];
            float nextPrev = fade.nextTime;
            bool nextFresh = fade.nextFresh;
            fade.nextTime += d * StateSpeed(layer, fade.next);
            fade.nextFresh = false;
            if (!FireEvents(layer, fade.next, nextPrev, _layers[li].nextTime, nextFresh)) return;
            if (generation != _generation || li >= _layers.size()) continue;
            Layer& done = _layers[li];
            // Fades run on the animator's time, whatever the states' own speeds: at speed 2 a fade
            // of 0.25 s takes 0.125 s. The absolute value lets it end when playing backwards as
            // well.
            done.fadeElapsed += std::fabs(d);
            if (done.fadeElapsed >= done.fadeDuration) {
                done.state = done.next;
                done.time = done.nextTime;
                done.fresh = false;
                done.next = -1;
            }
            // Transitions wait until the fade is over, and are first tried in the step after the
            // one that ends it.
            continue;
        }
        EvaluateTransitions(layer, prev);
    }
    (void)self;
}

}  // namespace Engine
