/*
 * Replaces clips of a base controller by name while leaving its state machine untouched. The base
 * may itself be an override controller, so StateMachine and ResolveClip pass down the chain until
 * a link answers. Overrides are keyed by the clip names of the underlying controller, which is why
 * a base has to be set before SetOverride can accept one.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"

namespace Engine {

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<const Engine::RuntimeAnimatorController> controller) {
    SetBaseController(std::move(controller));
}

void AnimatorOverrideController::SetBaseController(
    std::shared_ptr<const Engine::RuntimeAnimatorController> controller) {
    _base = std::move(controller);
    // The overrides were accepted against the clip names of the old base, so they go, even when
    // the same base is set again.
    _overrides.clear();
    NoteClipsChanged();
    if (_base && _name.empty()) _name = _base->Name() + " Override";
}

const AnimatorController* AnimatorOverrideController::StateMachine() const {
    return _base ? _base->StateMachine() : nullptr;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::ResolveClip(
    const std::string& clipName) const {
    for (const auto& [name, clip] : _overrides)
        if (name == clipName) return clip;
    return _base ? _base->ResolveClip(clipName) : nullptr;
}

void AnimatorOverrideController::SetOverride(const std::string& originalClipName,
                                             std::shared_ptr<const AnimationClip> clip) {
    const auto* sm = StateMachine();
    if (!sm || !sm->ResolveClip(originalClipName)) {
        if (_warned.insert(originalClipName).second)
            Log::Warningf("AnimatorOverrideController '{}': the controller has no clip '{}'", _name,
                          originalClipName);
        return;
    }
    // Removing first keeps at most one entry per name and makes a null clip the way to drop an
    // override.
    std::erase_if(_overrides, [&](const auto& o) { return o.first == originalClipName; });
    if (clip) _overrides.emplace_back(originalClipName, std::move(clip));
    NoteClipsChanged();
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::GetOverride(
    const std::string& originalClipName) const {
    for (const auto& [name, clip] : _overrides)
        if (name == originalClipName) return clip;
    return nullptr;
}

void AnimatorOverrideController::ApplyOverrides(
    const std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>>& overrides) {
    // Merges into what is set: names not listed keep their override, and a listed null removes
    // one.
    for (const auto& [name, clip] : overrides) SetOverride(name, clip);
}

std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>>
AnimatorOverrideController::GetOverrides() const {
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> out;
    if (const auto* sm = StateMachine())
        for (const auto& c : sm->Clips()) out.emplace_back(c->Name(), GetOverride(c->Name()));
    return out;
}

// Counts the clips that could be overridden, not those that are: five clips with one override give
// 5, the length of GetOverrides.
int AnimatorOverrideController::OverridesCount() const {
    const auto* sm = StateMachine();
    return sm ? int(sm->Clips().size()) : 0;
}

}  // namespace Engine
