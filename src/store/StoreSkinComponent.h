#pragma once
// The skin cell: the plain cell with the skin's store portrait, asked for by
// Init from the skin catalogue (put into the picture when it arrives; a
// missing portrait leaves the picture as the template has it).
#include "core/settings/SettingsAssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "store/StoreItemComponent.h"

namespace StoreDemo {

class StoreSkinComponent : public StoreItemComponent {
public:
    Engine::Ref<Engine::Image> _itemImage;
    SettingsAssetRef<PlayerCharactersAllSkinsSettings> _skinsSettings;

    void Init() override;
};

}  // namespace StoreDemo
