#pragma once
// The prize screen of a prize level: three closed chests, two of coins or
// hammers and a best one (a locked store skin when one can be found, else
// hammers). The first opening is free, the next two cost a rewarded video
// each; before the third opening a chest worth more than 500 (or, without a
// skin chest, a best-reward chest) swaps places with another closed chest,
// which opens instead. Every enabling builds three new chests; disabling
// destroys them.
#include <memory>
#include <string>
#include <vector>

#include "core/settings/SettingsAssetRef.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "rewards/BasePrizeItem.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "store/StorePageSettings.h"

namespace Trosmel {

class ScreenPrizeManager : public Engine::Behaviour {
public:
    static constexpr int COUNT_ITEMS = 3;
    static constexpr int MAX_FREE_COST = 500;

    int _chanceToOpenDiamond = 50;
    std::shared_ptr<const PlayerCharactersAllSkinsSettings> _skinsSettings;
    SettingsAssetRef<Modules::Store::StorePageSettings> _storePageSettings;
    // Chest templates (addresses): hammers, coins, skin.
    std::string _itemDiamonds;
    std::string _itemCoins;
    std::string _itemSkins;
    // The hammer template's picture, shown as the best reward without a skin.
    Engine::SpritePtr _itemDiamondsSprite;
    Engine::Ref<Engine::Image> _bestAwardContent;
    Engine::Ref<Engine::GameObject> _noThankYouButton;
    Engine::Ref<Engine::GameObject> _nextButton;
    Engine::Ref<Engine::GameObject> _content;
    Engine::Ref<Engine::Animator> _animator;  // optional
    float _delayShowChests = 0.2f;
    float _delayNoThanks = 1.5f;

    std::string GetAdPlacement() const { return _iteration <= 1 ? "prize_box2" : "prize_box3"; }
    int GetIteration() const { return _iteration; }
    void ChestClicked(BasePrizeItem& item);
    void Close();

    const std::vector<Engine::Ref<BasePrizeItem>>& ChestItems() const { return _chestItems; }
    bool HasSkin() const { return _hasSkin; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The skin of the skin chest: a locked store item that may be given away,
    // passing the weight roll when any does; in a random order, the last gift
    // going last.
    std::shared_ptr<const Modules::Store::StoreItemSettings> FindCheapSkin();

private:
    // A chest under the index-th place of _content (or _content itself).
    BasePrizeItem* CreateChest(const std::string& address, int index);
    Engine::Routine ShowChests();
    Engine::Routine ShowNoThanks();

    Engine::Random _rnd;
    std::vector<Engine::Ref<BasePrizeItem>> _chestItems;
    bool _hasSkin = false;
    int _randomWeight = 0;
    std::shared_ptr<const Modules::Store::StoreItemSettings> iitemSkin;
    int _iteration = 0;
};

}  // namespace Trosmel
