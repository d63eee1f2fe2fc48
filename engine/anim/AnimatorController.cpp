/*
 * Turns a JSON description into a checked controller and resolves the names in it to integer
 * indexes. Content enters through FromJson, or through the Add methods when built in code, which
 * append to the lists and mark the resolved form stale. FindParameter and Resolved call Resolve
 * when that mark is set, and it rebuilds the sorted parameter index and the tables of each layer.
 * Resolve does not report bad names: it stores -1 or falls back to the first state. Validate is
 * what throws on them, so it belongs after the last Add.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/anim/AnimationJson.h"

namespace Engine {
namespace {
using namespace AnimationJson;

AnimatorControllerParameterType ParseType(const std::string& text, const std::string& where) {
    if (text == "float") return AnimatorControllerParameterType::Float;
    if (text == "int") return AnimatorControllerParameterType::Int;
    if (text == "bool") return AnimatorControllerParameterType::Bool;
    if (text == "trigger") return AnimatorControllerParameterType::Trigger;
    throw std::runtime_error(where + ": unknown parameter type '" + text + "'");
}

// Only reads the mode; whether it suits the type of the tested parameter is decided later, in
// Validate.
AnimatorConditionMode ParseMode(const std::string& text, const std::string& where) {
    if (text == "if") return AnimatorConditionMode::If;
    if (text == "ifNot") return AnimatorConditionMode::IfNot;
    if (text == "greater") return AnimatorConditionMode::Greater;
    if (text == "less") return AnimatorConditionMode::Less;
    if (text == "equals") return AnimatorConditionMode::Equals;
    if (text == "notEqual") return AnimatorConditionMode::NotEqual;
    throw std::runtime_error(where + ": unknown condition mode '" + text + "'");
}

// A missing field reads as an empty array, so callers can loop without a test, while a field
// present with another type, null included, throws. The result refers into `j` or to the static,
// so `j` must outlive its use.
const nlohmann::json& ArrayField(const nlohmann::json& j, const char* field, const std::string& source) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(field);
    if (it == j.end()) return empty;
    if (!it->is_array()) throw std::runtime_error(source + ": field '" + field + "' is not an array");
    return *it;
}
}  // namespace

// Scans the controller's own clips in the order added and gives null for an unknown name; Validate
// relies on that null to detect a state with a missing clip.
std::shared_ptr<const AnimationClip> AnimatorController::ResolveClip(const std::string& clipName) const {
    for (const auto& c : _clips)
        if (c->Name() == clipName) return c;
    return nullptr;
}

// Binary search in the name index, rebuilt first if stale. lower_bound gives the first name not
// less than the one sought, so the equality test is needed: with AnimSpeed and Run indexed,
// looking up Jump lands on Run and must yield -1.
int AnimatorController::FindParameter(std::string_view name) const {
    if (!_resolvedValid) Resolve();
    auto it = std::lower_bound(
        _parameterIndex.begin(), _parameterIndex.end(), name,
        [](const std::pair<std::string, int>& e, std::string_view n) { return e.first < n; });
    return it != _parameterIndex.end() && it->first == name ? it->second : -1;
}

void AnimatorController::AddParameter(AnimatorControllerParameter p) {
    _parameters.push_back(std::move(p));
    _resolvedValid = false;
}

void AnimatorController::AddClip(std::shared_ptr<const AnimationClip> clip) {
    _clips.push_back(std::move(clip));
    _resolvedValid = false;
    // Clips are not part of the resolved tables; animators look them up themselves and need this
    // signal to do so again.
    NoteClipsChanged();
}

void AnimatorController::AddLayer(AnimatorControllerLayer layer) {
    _layers.push_back(std::move(layer));
    _resolvedValid = false;
}

// Resolve clears and refills the vector returned here, so references to its elements must not be
// kept across an Add.
const std::vector<AnimatorController::ResolvedLayer>& AnimatorController::Resolved() const {
    if (!_resolvedValid) Resolve();
    return _resolved;
}

void AnimatorController::Resolve() const {
    // The first parameter of a name wins, as a scan would find it.
    _parameterIndex.clear();
    for (size_t i = 0; i < _parameters.size(); ++i) _parameterIndex.emplace_back(_parameters[i].name, int(i));
    // Stability matters: equal names keep their insertion order, so unique retains the lowest
    // index. Parameters Run, Speed, Run sort to (Run,0), (Run,2), (Speed,1) and end as (Run,0),
    // (Speed,1).
    std::stable_sort(_parameterIndex.begin(), _parameterIndex.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    _parameterIndex.erase(std::unique(_parameterIndex.begin(), _parameterIndex.end(),
                                      [](const auto& a, const auto& b) { return a.first == b.first; }),
                          _parameterIndex.end());
    // Set before the loop because FindParameter below calls Resolve while the flag is false, which
    // would recurse without end. The parameter index it searches is already complete here.
    _resolvedValid = true;
    _resolved.clear();
    for (const auto& layer : _layers) {
        ResolvedLayer r;
        // An empty or unknown entry name gives state 0, since max lifts the -1 of FindState.
        r.entry = layer.entryState.empty() ? 0 : std::max(layer.FindState(layer.entryState), 0);
        for (const auto& s : layer.states) {
            ResolvedState rs;
            if (!s.speedParameter.empty()) rs.speedParameter = FindParameter(s.speedParameter);
            r.states.push_back(std::move(rs));
        }
        for (size_t ti = 0; ti < layer.transitions.size(); ++ti) {
            const auto& t = layer.transitions[ti];
            ResolvedTransition rt;
            rt.to = layer.FindState(t.to);
            for (const auto& c : t.conditions) rt.conditionParameters.push_back(FindParameter(c.parameter));
            r.transitions.push_back(std::move(rt));
            // Both lists hold positions in layer.transitions, which also fit r.transitions because
            // one entry is pushed per transition. A transition from a named state that does not
            // exist goes into neither list.
            if (t.from.empty()) {
                r.anyState.push_back(int(ti));
            } else if (int from = layer.FindState(t.from); from >= 0) {
                r.states[size_t(from)].outgoing.push_back(int(ti));
            }
        }
        _resolved.push_back(std::move(r));
    }
}

// Unique parameter names are checked first, so that later FindParameter calls have one possible
// answer. Those calls may trigger Resolve on data not yet checked, which works because it
// tolerates unknown names.
void AnimatorController::Validate(const std::string& source) const {
    std::set<std::string> names;
    for (const auto& p : _parameters)
        if (!names.insert(p.name).second)
            throw std::runtime_error(source + ": parameter '" + p.name + "' appears twice");
    names.clear();
    for (const auto& c : _clips)
        if (!names.insert(c->Name()).second)
            throw std::runtime_error(source + ": clip '" + c->Name() + "' appears twice");
    if (_layers.empty()) throw std::runtime_error(source + ": the controller has no layer");
    for (const auto& layer : _layers) {
        std::string where = source + " (layer '" + layer.name + "')";
        if (layer.states.empty()) throw std::runtime_error(where + ": the layer has no state");
        std::set<std::string> states;
        for (const auto& s : layer.states) {
            if (!states.insert(s.name).second)
                throw std::runtime_error(where + ": state '" + s.name + "' appears twice");
            if (!s.clip.empty() && !ResolveClip(s.clip))
                throw std::runtime_error(where + ": state '" + s.name + "' plays unknown clip '" + s.clip +
                                         "'");
            if (!s.speedParameter.empty()) {
                int p = FindParameter(s.speedParameter);
                // The negative test has to come first, as -1 cast to size_t would index far past
                // the vector.
                if (p < 0 || _parameters[size_t(p)].type != AnimatorControllerParameterType::Float)
                    throw std::runtime_error(where + ": speed parameter '" + s.speedParameter +
                                             "' is not a float parameter");
            }
        }
        if (!layer.entryState.empty() && !states.count(layer.entryState))
            throw std::runtime_error(where + ": entry state '" + layer.entryState + "' does not exist");
        for (const auto& t : layer.transitions) {
            if (!t.from.empty() && !states.count(t.from))
                throw std::runtime_error(where + ": transition from unknown state '" + t.from + "'");
            if (!states.count(t.to))
                throw std::runtime_error(where + ": transition to unknown state '" + t.to + "'");
            for (const auto& c : t.conditions) {
                int p = FindParameter(c.parameter);
                if (p < 0)
                    throw std::runtime_error(where + ": transition to '" + t.to +
                                             "' tests unknown parameter '" + c.parameter + "'");
                auto type = _parameters[size_t(p)].type;
                bool flag = type == AnimatorControllerParameterType::Bool ||
                            type == AnimatorControllerParameterType::Trigger;
                // Greater on a trigger: flag is true, so ok is !flag, which is false, and the
                // check throws. Equals on a float reaches the last branch and fails as well, since
                // only Int passes there.
                bool ok =
                    (c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot) ? flag
                    : (c.mode == AnimatorConditionMode::Greater || c.mode == AnimatorConditionMode::Less)
                        ? !flag
                        : type == AnimatorControllerParameterType::Int;
                if (!ok)
                    throw std::runtime_error(where + ": condition on '" + c.parameter +
                                             "' does not fit its parameter type");
            }
        }
    }
}

// Fills a fresh controller section by section, with defaults for missing optional fields. An error
// throws before the pointer is returned, so the caller gets no half-built controller. `where`
// extends the source text to name the parameter or layer at fault.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                 const std::string& source) {
    RequireObject(json, source, "controller");
    auto c = std::make_shared<AnimatorController>(OptionalString(json, "name", "", source));
    for (const auto& jp : ArrayField(json, "parameters", source)) {
        RequireObject(jp, source, "parameter");
        AnimatorControllerParameter p;
        p.name = RequireString(jp, "name", source);
        std::string where = source + " (parameter '" + p.name + "')";
        p.type = ParseType(RequireString(jp, "type", where), where);
        // Only the default that matches the type is read; the others keep their zero values. A
        // trigger has none, so a "default" given for it is ignored.
        switch (p.type) {
            case AnimatorControllerParameterType::Float:
                p.defaultFloat = OptionalFloat(jp, "default", 0.0f, where);
                break;
            case AnimatorControllerParameterType::Int:
                p.defaultInt = OptionalInt(jp, "default", 0, where);
                break;
            case AnimatorControllerParameterType::Bool:
                p.defaultBool = OptionalBool(jp, "default", false, where);
                break;
            case AnimatorControllerParameterType::Trigger:
                break;
        }
        c->AddParameter(std::move(p));
    }
    for (const auto& jc : ArrayField(json, "clips", source)) c->AddClip(AnimationClip::FromJson(jc, source));
    for (const auto& jl : ArrayField(json, "layers", source)) {
        RequireObject(jl, source, "layer");
        AnimatorControllerLayer layer;
        layer.name = OptionalString(jl, "name", "Base Layer", source);
        std::string where = source + " (layer '" + layer.name + "')";
        layer.defaultWeight = OptionalFloat(jl, "weight", 1.0f, where);
        layer.entryState = OptionalString(jl, "entry", "", where);
        for (const auto& js : ArrayField(jl, "states", where)) {
            RequireObject(js, where, "state");
            AnimatorState s;
            s.name = RequireString(js, "name", where);
            s.clip = OptionalString(js, "clip", "", where);
            s.speed = OptionalFloat(js, "speed", 1.0f, where);
            s.speedParameter = OptionalString(js, "speedParameter", "", where);
            layer.states.push_back(std::move(s));
        }
        for (const auto& jt : ArrayField(jl, "transitions", where)) {
            RequireObject(jt, where, "transition");
            AnimatorStateTransition t;
            // A missing source and "*" both end as the empty string, the form that Resolve and
            // Validate treat as any state. A state named "*" therefore cannot be given as a
            // source.
            t.from = OptionalString(jt, "from", "*", where);
            if (t.from == "*") t.from.clear();
            t.to = RequireString(jt, "to", where);
            t.duration = OptionalFloat(jt, "duration", 0.0f, where);
            t.offset = OptionalFloat(jt, "offset", 0.0f, where);
            // Presence decides, not the value: an "exitTime" of 0 still sets the flag. The default
            // of 1.0 on the next line serves transitions whose flag is forced on below.
            t.hasExitTime = jt.contains("exitTime");
            t.exitTime = OptionalFloat(jt, "exitTime", 1.0f, where);
            t.canTransitionToSelf = OptionalBool(jt, "canTransitionToSelf", false, where);
            for (const auto& jcnd : ArrayField(jt, "conditions", where)) {
                RequireObject(jcnd, where, "condition");
                AnimatorCondition cond;
                cond.parameter = RequireString(jcnd, "parameter", where);
                cond.mode = ParseMode(OptionalString(jcnd, "mode", "if", where), where);
                cond.threshold = OptionalFloat(jcnd, "threshold", 0.0f, where);
                t.conditions.push_back(std::move(cond));
            }
            // A transition with neither conditions nor exit time leaves at the end of its state.
            if (t.conditions.empty() && !t.hasExitTime) t.hasExitTime = true;
            layer.transitions.push_back(std::move(t));
        }
        c->AddLayer(std::move(layer));
    }
    c->Validate(source);
    // Validate builds the tables only if it had to look up a parameter. Building them here means
    // that later const lookups just read, as long as nothing more is added.
    c->Resolve();
    return c;
}

}  // namespace Engine
