#include "runner/skins/PlayerCharacterSkinSettings.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Task.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Wait.h"

namespace {

// A portrait file: the picture's rectangle in its texture.
struct PortraitSprite {
    std::string _name;
    std::string _texture;
    Engine::Vector4 _rect{0.0f, 0.0f, 256.0f, 256.0f};  // x, y, width, height in pixels
    Engine::Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _texture);
        ENGINE_SETTINGS_FIELD(f, _rect);
        ENGINE_SETTINGS_FIELD(f, _pivot);
        ENGINE_SETTINGS_FIELD(f, _pixelsPerUnit);
    }
};

Engine::SpritePtr MakeSprite(const PortraitSprite* portrait) {
    if (!portrait) return nullptr;
    return Engine::Sprite::Create(
        portrait->_name,
        Engine::Rect(portrait->_rect.x, portrait->_rect.y, portrait->_rect.z, portrait->_rect.w),
        portrait->_pivot, portrait->_pixelsPerUnit);
}

Engine::Task<void> LoadControllerNextFrame(
    std::string address, std::function<void(PlayerCharacterSkinSettings::ControllerPtr)> callback) {
    co_await Engine::NextFrame();
    auto controller = Engine::AnimationAssets::LoadController(address);
    if (callback) callback(std::move(controller));
}

}  // namespace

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
        auto sprite = MakeSprite(done.Result());
        done.Release();
        if (callback) callback(std::move(sprite));
    });
}

Engine::SpritePtr PlayerCharacterSkinSettings::LoadPortraitImmediate(PortraitPlacement placement) const {
    auto handle = Engine::Assets::LoadAsset<PortraitSprite>(PortraitAddress(placement));
    auto sprite = MakeSprite(handle.Result());
    handle.Release();
    return sprite;
}

void PlayerCharacterSkinSettings::PreLoadExtraStepsAssets() const {
    for (auto& step : _extraSteps)
        if (step) step->LoadRequiredAssets();
}

void PlayerCharacterSkinSettings::DoAdditionalActions(CharacterRigBonesReference& rigReferences,
                                                      bool afterAnimator, AnimationsSet set) const {
    for (auto& step : _extraSteps)
        if (step && step->AfterAnimator() == afterAnimator) step->Do(rigReferences, set);
}

bool PlayerCharacterSkinSettings::ExtraStepsRunning() const {
    for (auto& step : _extraSteps)
        if (step && step->Running()) return true;
    return false;
}
