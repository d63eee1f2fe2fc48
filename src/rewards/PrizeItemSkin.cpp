/*
 * Backs a prize chest with a store item: portraits are looked up in the skin settings by the
 * item's id, and opening clears the item's saved lock. Without an ItemSetting, Id falls back to
 * NO_ID and the chest still opens, unlocking nothing.
 */
#include "rewards/PrizeItemSkin.h"

#include "core/saves/Saves.h"

namespace Trosmel {

namespace {

const std::string NO_ID;

}  // namespace

const std::string& PrizeItemSkin::Id() const {
    return ItemSetting ? ItemSetting->Id() : NO_ID;
}

Engine::SpritePtr PrizeItemSkin::Sprite() {
    // A null portrait does not count as cached, so the next call tries to load it again.
    if (!_spriteCached && _skinsSettings && ItemSetting)
        if (const auto* skin = _skinsSettings->GetSkinSettings(Id()))
            _spriteCached = skin->LoadPortraitImmediate(PortraitPlacement::Market);
    return _spriteCached;
}

void PrizeItemSkin::OnEnable() {
    if (!_preview || !_skinsSettings || !ItemSetting) return;
    if (const auto* skin = _skinsSettings->GetSkinSettings(Id())) {
        // The callback holds this copy, not the chest, which may be gone when the portrait
        // arrives.
        Engine::Ref<Engine::Image> preview = _preview;
        skin->LoadPortrait(PortraitPlacement::Market, [preview](Engine::SpritePtr sprite) {
            if (preview) preview->SetSprite(std::move(sprite));
        });
    }
}

void PrizeItemSkin::Show() {
    if (_rootObject) _rootObject->SetActive(true);
    Trigger(_animatorMain, "Begin");
}

void PrizeItemSkin::UnlockWitoutApplay() {
    if (ItemSetting) Modules::Saves::Saves::StoreItem(*ItemSetting).SetIsLocked(false);
    SetOpened();
    Trigger(_animatorRoot, "Open");
}

void PrizeItemSkin::Unlock() {
    UnlockWitoutApplay();
    if (ItemSetting) Modules::Saves::Saves::SelectedStoreItem().SetValue(ItemSetting->Id());
}

}  // namespace Trosmel
