#pragma once
// Plays the state machine of another controller with some of its clips
// replaced by name. Overrides apply at once to animators that run it.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"

namespace Engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<const Engine::RuntimeAnimatorController> controller);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const AnimatorController* StateMachine() const override;
    std::shared_ptr<const AnimationClip> ResolveClip(const std::string& clipName) const override;

    // The controller whose clips are overridden (an override controller may wrap another).
    const std::shared_ptr<const Engine::RuntimeAnimatorController>& BaseController() const { return _base; }
    void SetBaseController(std::shared_ptr<const Engine::RuntimeAnimatorController> controller);

    // Replaces the clip named `originalClipName` of the base; null removes the override.
    // A name the base does not have is ignored with one warning.
    void SetOverride(const std::string& originalClipName, std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<const AnimationClip> GetOverride(const std::string& originalClipName) const;
    void ApplyOverrides(
        const std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>>& overrides);
    // Every clip name of the base with its override (null when not overridden).
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> GetOverrides() const;
    // How many clips the base has.
    int OverridesCount() const;

private:
    std::string _name;
    std::shared_ptr<const Engine::RuntimeAnimatorController> _base;
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> _overrides;
    std::set<std::string> _warned;
};

}  // namespace Engine
