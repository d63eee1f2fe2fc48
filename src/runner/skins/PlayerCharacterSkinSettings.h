#pragma once
// One skin: its body-size settings, its rig template, one animation controller
// per animation set, three portraits and its extra steps. A shared, read-only
// settings asset (content/assets/Skins/<id>.json).
//
// Addresses: the rig and the portraits are asset addresses (the rig address is
// a rig description file that RegisterSkinRigTemplates registers as an object
// template under the same address); the animation controllers are addresses of
// AnimationAssets (content/anim/<address>.json). The body-size settings are
// referenced by address (content/assets/Settings/AssGrow/<id>.json).
//
// Loads that fail give null to their callback (the error is logged).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/AssGrowSettings.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "runner/skins/AnimationsSet.h"
#include "runner/skins/CharacterSkinDoAdditionalAction.h"
#include "runner/skins/PortraitPlacement.h"

class CharacterRigBonesReference;

class PlayerCharacterSkinSettings {
public:
    using ControllerPtr = std::shared_ptr<const Engine::AnimatorController>;

    const std::string& SkinId() const { return _skinId; }
    // The skin's body-size settings (shared by address; null when they cannot be loaded).
    Jolvek::AssGrowSettings* AssGrowSettings() const { return _assGrowSettings.Get(); }
    // Whether the body-size settings keep the butt bones between the legs and
    // the hips (their "_controlAssRotation"; false when they cannot be read).
    bool ControlAssRotation() const;
    Engine::Vector3 RigScale() const { return _rigScale; }
    const std::string& MainRendererName() const { return _mainRendererName; }
    const Engine::AssetReference& CharacterRig() const { return _characterRig; }
    const std::vector<std::shared_ptr<CharacterSkinDoAdditionalAction>>& ExtraSteps() const {
        return _extraSteps;
    }

    // Instantiates the rig template under `parent` (its local placement kept) on
    // the next frame; the callback gets the instance, or null when it failed.
    void InstantiateCharacterRig(Engine::Transform* parent,
                                 std::function<void(Engine::GameObject*)> callback) const;
    // The same at once (null when it failed).
    Engine::GameObject* InstantiateCharacterRigImmediate(Engine::Transform* parent) const;

    // The controller address of `set` (Action for any value without its own).
    const std::string& ControllerAddress(AnimationsSet set) const;
    // Loads the controller of `set` on the next frame; the callback gets null when it failed.
    void LoadAnimation(AnimationsSet set, std::function<void(ControllerPtr)> callback) const;
    ControllerPtr LoadAnimationImmediate(AnimationsSet set) const;

    // The portrait address of `placement` (Market for any value other than Battle and TrySkin).
    const Engine::AssetReference& PortraitAddress(PortraitPlacement placement) const;
    void LoadPortrait(PortraitPlacement placement, std::function<void(Engine::SpritePtr)> callback) const;
    Engine::SpritePtr LoadPortraitImmediate(PortraitPlacement placement) const;

    // LoadRequiredAssets of every extra step, in order.
    void PreLoadExtraStepsAssets() const;
    // Do of every extra step, in order, whose AfterAnimator equals `afterAnimator`.
    void DoAdditionalActions(CharacterRigBonesReference& rigReferences, bool afterAnimator,
                             AnimationsSet set) const;
    // True when any extra step is still running.
    bool ExtraStepsRunning() const;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _skinId);
        ENGINE_SETTINGS_FIELD(f, _assGrowSettings);
        ENGINE_SETTINGS_FIELD(f, _rigScale);
        ENGINE_SETTINGS_FIELD(f, _mainRendererName);
        ENGINE_SETTINGS_FIELD(f, _characterRig);
        ENGINE_SETTINGS_FIELD(f, _characterAnimatorAction);
        ENGINE_SETTINGS_FIELD(f, _characterAnimatorJolvo);
        ENGINE_SETTINGS_FIELD(f, _characterAnimatorMeta);
        ENGINE_SETTINGS_FIELD(f, _characterAnimatorSlap);
        ENGINE_SETTINGS_FIELD(f, _characterAnimatorSlapEnemy);
        ENGINE_SETTINGS_FIELD(f, _characterAnimatorTrySkin);
        ENGINE_SETTINGS_FIELD(f, _characterAnimatorOther);
        ENGINE_SETTINGS_FIELD(f, _portraitBattleSprite);
        ENGINE_SETTINGS_FIELD(f, _portraitMarketSprite);
        ENGINE_SETTINGS_FIELD(f, _portraitTrySkinSprite);
        ENGINE_SETTINGS_FIELD(f, _extraSteps);
        std::erase_if(_extraSteps, [](const auto& step) { return step == nullptr; });  // unreadable steps
        for (auto& step : _extraSteps) step->SetSkinId(_skinId);
    }

    std::string _skinId;
    SettingsAssetRef<Jolvek::AssGrowSettings> _assGrowSettings;
    Engine::Vector3 _rigScale{1.0f, 1.0f, 1.0f};
    std::string _mainRendererName;
    Engine::AssetReference _characterRig;
    std::string _characterAnimatorAction;
    std::string _characterAnimatorJolvo;
    std::string _characterAnimatorMeta;
    std::string _characterAnimatorSlap;
    std::string _characterAnimatorSlapEnemy;
    std::string _characterAnimatorTrySkin;
    std::string _characterAnimatorOther;
    Engine::AssetReference _portraitBattleSprite;
    Engine::AssetReference _portraitMarketSprite;
    Engine::AssetReference _portraitTrySkinSprite;
    std::vector<std::shared_ptr<CharacterSkinDoAdditionalAction>> _extraSteps;
};
