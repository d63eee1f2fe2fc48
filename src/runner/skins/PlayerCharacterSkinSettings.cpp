/*
 * Gives the skin loader what a skin is made of: its rig, the animator controller for a set, its
 * portraits and its extra steps. Rig, controller and portrait each come in a callback form and an
 * immediate form that share the same address choice. The extra steps are preloaded first, then run
 * in two passes around the animator, then polled until none is running.
 */
#include "runner/skins/PlayerCharacterSkinSettings.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Task.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Wait.h"
#include "runner/skins/PortraitSprite.h"

namespace {

// The address is taken by value because the coroutine resumes a frame later, when the settings
// that held the string may be gone. The controller is passed on as loaded, so the callback should
// be ready for a null one.
Engine::Task<void> LoadControllerNextFrame(
    std::string address, std::function<void(PlayerCharacterSkinSettings::ControllerPtr)> callback) {
    co_await Engine::NextFrame();
    auto controller = Engine::AnimationAssets::LoadController(address);
    if (callback) callback(std::move(controller));
}

}  // namespace

// A skin without these settings answers false.
bool PlayerCharacterSkinSettings::ControlAssRotation() const {
    const Jolvek::AssGrowSettings* settings = AssGrowSettings();
    return settings && settings->ControlAssRotation();
}

void PlayerCharacterSkinSettings::InstantiateCharacterRig(
    Engine::Transform* parent, std::function<void(Engine::GameObject*)> callback) const {
    auto handle = Engine::Assets::InstantiateAsync(_characterRig, parent);
    handle.OnCompleted([callback = std::move(callback)](Engine::InstanceHandle done) {
        if (callback) callback(done.Result());
    });
}

Engine::GameObject* PlayerCharacterSkinSettings::InstantiateCharacterRigImmediate(
    Engine::Transform* parent) const {
    return Engine::Instantiate(_characterRig.Address(), parent);
}

// Returns a reference into this object, valid only as long as the settings live. Action and any
// value without a case of its own use the action controller.
const std::string& PlayerCharacterSkinSettings::ControllerAddress(AnimationsSet set) const {
    switch (set) {
        case AnimationsSet::Jolvo:
            return _characterAnimatorJolvo;
        case AnimationsSet::Meta:
            return _characterAnimatorMeta;
        case AnimationsSet::Slap:
            return _characterAnimatorSlap;
        case AnimationsSet::TrySkin:
            return _characterAnimatorTrySkin;
        case AnimationsSet::Other:
            return _characterAnimatorOther;
        case AnimationsSet::SlapEnemy:
            return _characterAnimatorSlapEnemy;
        default:
            return _characterAnimatorAction;
    }
}

void PlayerCharacterSkinSettings::LoadAnimation(AnimationsSet set,
                                                std::function<void(ControllerPtr)> callback) const {
    LoadControllerNextFrame(ControllerAddress(set), std::move(callback));
}

PlayerCharacterSkinSettings::ControllerPtr PlayerCharacterSkinSettings::LoadAnimationImmediate(
    AnimationsSet set) const {
    return Engine::AnimationAssets::LoadController(ControllerAddress(set));
}

// Market is the fallback for each placement other than Battle and TrySkin.
const Engine::AssetReference& PlayerCharacterSkinSettings::PortraitAddress(
    PortraitPlacement placement) const {
    switch (placement) {
        case PortraitPlacement::Battle:
            return _portraitBattleSprite;
        case PortraitPlacement::TrySkin:
            return _portraitTrySkinSprite;
        default:
            return _portraitMarketSprite;
    }
}

void PlayerCharacterSkinSettings::LoadPortrait(PortraitPlacement placement,
                                               std::function<void(Engine::SpritePtr)> callback) const {
    auto handle = Engine::Assets::LoadAssetAsync<PortraitSprite>(PortraitAddress(placement));
    handle.OnCompleted([callback = std::move(callback)](Engine::AssetHandle<PortraitSprite> done) {
        // The sprite is made before the release, while the handle still holds the loaded portrait.
        // The release happens even when there is no callback, so the handle is not leaked.
        auto sprite = PortraitSprite::MakeSprite(done.Result());
        done.Release();
        if (callback) callback(std::move(sprite));
    });
}

Engine::SpritePtr PlayerCharacterSkinSettings::LoadPortraitImmediate(PortraitPlacement placement) const {
    return PortraitSprite::LoadImmediate(PortraitAddress(placement));
}

// Belongs at the start of a skin change, before DoAdditionalActions, so that loads are under way
// when Do needs them. Null entries are skipped, as a null in the skin's list reads as a null step.
void PlayerCharacterSkinSettings::PreLoadExtraStepsAssets() const {
    for (auto& step : _extraSteps)
        if (step) step->LoadRequiredAssets();
}

// Called once with false after RigChanged and once with true after AnimatorChanged; a step runs in
// just the pass its AfterAnimator names. Within a pass the steps start in list order, and one that
// is still working does not hold up the next.
void PlayerCharacterSkinSettings::DoAdditionalActions(CharacterRigBonesReference& rigReferences,
                                                      bool afterAnimator, AnimationsSet set) const {
    for (auto& step : _extraSteps)
        if (step && step->AfterAnimator() == afterAnimator) step->Do(rigReferences, set);
}

// One unfinished step is enough for true. An empty list gives false, so a skin without extra steps
// causes no wait. Ask after both passes, since a step that has not been started yet also reports
// false.
bool PlayerCharacterSkinSettings::ExtraStepsRunning() const {
    for (auto& step : _extraSteps)
        if (step && step->Running()) return true;
    return false;
}
