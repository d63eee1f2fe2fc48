/*
 * Do picks the entries for the current set and hands them to the coroutine Override, which swaps
 * the controller and gathers replacements over several frames. The two share the _running flag
 * through a shared_ptr, and Running reports it to the loader. Each exit path must clear that flag,
 * or the loader would go on waiting.
 */
#include "runner/skins/CharacterSkinOverrideAnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "runner/skins/CharacterRigBonesReference.h"

// The flag is raised before Override is called, so an end reached inside that call is not
// overwritten by a late true.
void CharacterSkinOverrideAnimationClip::Do(CharacterRigBonesReference& rigReferences,
                                            AnimationsSet animationsSet) {
    *_running = true;
    std::vector<ClipOverrideInfo> selected;
    for (const ClipOverrideInfo& entry : _clipOverrides)
        if (entry.animationsSet == animationsSet) selected.push_back(entry);
    Engine::Transform* rig = rigReferences.GetRigTransform();
    Engine::Animator* animator = rig ? rig->GetGameObject().GetComponent<Engine::Animator>() : nullptr;
    if (selected.empty() || !animator) {
        *_running = false;
        return;
    }
    Override(std::move(selected), animator, _running, FailureLog());
}

// Static, with its arguments taken by value: the coroutine can go on after the step is gone,
// because it owns its entries, its flag and its log callable.
Engine::Task<void> CharacterSkinOverrideAnimationClip::Override(
    std::vector<ClipOverrideInfo> selected, Engine::Ref<Engine::Animator> animator,
    std::shared_ptr<bool> running, std::function<void(std::string_view)> onFailed) {
    auto base = animator->RuntimeAnimatorController();
    if (!base) {
        onFailed("the animator has no controller");
        *running = false;
        co_return;
    }
    auto overrides = std::make_shared<Engine::AnimatorOverrideController>(base);
    // The wrapper goes in with no replacements yet, so the base clips play until ApplyOverrides.
    // The loop walks the base controller's clips, which keeps the names comparable with clipOldId.
    animator->SetRuntimeAnimatorController(overrides);
    std::vector<std::pair<std::string, std::shared_ptr<const Engine::AnimationClip>>> pairs;
    for (const auto& clip : base->AnimationClips()) {
        if (!clip) continue;
        auto entry = std::find_if(selected.begin(), selected.end(),
                                  [&](const ClipOverrideInfo& e) { return e.clipOldId == clip->Name(); });
        if (entry == selected.end()) continue;
        // One frame passes per matched clip, none for the others: a controller of ten clips with
        // two matches takes two frames.
        co_await Engine::NextFrame();  // the clip loads by address
        auto replacement = Engine::AnimationAssets::LoadClip(entry->clipNew);
        if (replacement)
            pairs.emplace_back(clip->Name(), std::move(replacement));
        else
            onFailed(fmt::format("the clip '{}' could not be loaded", entry->clipNew));
    }
    // Works on the wrapper held here and not on the animator, which may have gone during the
    // waits. With no successful load the list is empty.
    overrides->ApplyOverrides(pairs);
    *running = false;
}
