#pragma once
// An animation controller asset: parameters of four kinds, clips (name,
// length, loop flag, events) and layers, each a state machine with an entry
// state and transitions on triggers and conditions. Shared and read-only once
// loaded.
//
// JSON form (content/anim/<address>.json):
//   {"name": "Runner",
//    "parameters": [{"name": "Run", "type": "trigger"}, {"name": "AnimSpeed", "type": "float", "default":
//    1}], "clips": [{"name": "Idle", "length": 1, "loop": true,
//               "events": [{"function": "Step", "time": 0.4}]}],
//    "layers": [{"name": "Base Layer", "entry": "Idle", "weight": 1,
//                "states": [{"name": "Idle", "clip": "Idle", "speed": 1, "speedParameter": "AnimSpeed"}],
//                "transitions": [{"from": "Idle", "to": "Run", "duration": 0.1, "offset": 0,
//                                 "exitTime": 0.9, "conditions": [{"parameter": "Run", "mode": "if"}]}]}]}
// "from": "*" (or a missing "from") is a transition from any state. An
// "exitTime" makes the transition wait for that normalised time. Condition
// modes: "if", "ifNot", "greater", "less", "equals", "notEqual" (with "threshold").
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorControllerLayer.h"
#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/RuntimeAnimatorController.h"

namespace Engine {

class AnimatorController : public RuntimeAnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const AnimatorController* StateMachine() const override { return this; }
    std::shared_ptr<const AnimationClip> ResolveClip(const std::string& clipName) const override;

    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return _layers; }
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return _clips; }
    // Index of the parameter of that name, or -1.
    int FindParameter(std::string_view name) const;

    // The state machine with its names resolved to indexes (-1 for a name that
    // does not resolve), made once when loaded (or at first use after building
    // in code), so that a running animator compares integers. Clips are resolved
    // by the animator (through overrides), once per change of any controller's clips.
    struct ResolvedTransition {
        int to = -1;
        std::vector<int> conditionParameters;  // one per condition
    };
    struct ResolvedState {
        int speedParameter = -1;    // into Parameters()
        std::vector<int> outgoing;  // transitions from this state, in file order
    };
    struct ResolvedLayer {
        int entry = 0;
        std::vector<ResolvedState> states;
        std::vector<int> anyState;                    // transitions from any state, in file order
        std::vector<ResolvedTransition> transitions;  // one per transition of the layer
    };
    const std::vector<ResolvedLayer>& Resolved() const;

    // Building in code (tests, generated controllers). Call Validate when done.
    void AddParameter(AnimatorControllerParameter p);
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddLayer(AnimatorControllerLayer layer);
    // Checks that names are unique, entry states, transitions, clips and condition
    // parameters exist; throws std::runtime_error naming `source` and the culprit.
    void Validate(const std::string& source) const;

    // Reads the JSON form above and validates it; throws std::runtime_error on bad content.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json,
                                                        const std::string& source);

private:
    std::string _name;
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::vector<AnimatorControllerLayer> _layers;
    // Built on demand, dropped by every Add.
    mutable bool _resolvedValid = false;
    mutable std::vector<ResolvedLayer> _resolved;
    mutable std::vector<std::pair<std::string, int>> _parameterIndex;  // sorted by name
    void Resolve() const;
};

}  // namespace Engine
