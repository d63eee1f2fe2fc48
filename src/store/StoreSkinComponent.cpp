/*
 * Requests the market portrait of the skin that matches the cell's item id, then runs the base
 * Init whether or not a skin was found.
 */
#include "store/StoreSkinComponent.h"

namespace StoreDemo {

void StoreSkinComponent::Init() {
    if (const PlayerCharactersAllSkinsSettings* skins = _skinsSettings.Get(); skins && Settings()) {
        if (const PlayerCharacterSkinSettings* skin = skins->GetSkinSettings(Settings()->Id())) {
            // Captured by copy, so the callback needs no pointer to the cell itself.
            Engine::Ref<Engine::Image> image = _itemImage;
            skin->LoadPortrait(PortraitPlacement::Market, [image](Engine::SpritePtr sprite) {
                if (image && sprite) image->SetSprite(sprite);
            });
        }
    }
    StoreItemComponent::Init();
}

}  // namespace StoreDemo
