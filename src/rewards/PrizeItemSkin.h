#pragma once
// The chest of a locked store skin: it costs the item's price, shows the
// skin's store portrait, and opening it unlocks the skin (Unlock also puts it
// on).
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "rewards/BasePrizeItem.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"

namespace Trosmel {

class PrizeItemSkin : public BasePrizeItem {
public:
    std::shared_ptr<const Modules::Store::IItemSettings> ItemSetting;
    Engine::Ref<Engine::Image> _preview;
    std::shared_ptr<const PlayerCharactersAllSkinsSettings> _skinsSettings;

    const std::string& Id() const override;
    int Price() const override { return ItemSetting ? ItemSetting->Price() : 0; }
    int Cost() const override { return Price(); }
    Engine::SpritePtr Sprite() override;
    Engine::SpritePtr LockedSprite() override { return Sprite(); }
    void OnEnable() override;
    void Show() override;
    void UnlockWitoutApplay() override;
    void Unlock() override;

private:
    Engine::SpritePtr _spriteCached;
};

}  // namespace Trosmel
