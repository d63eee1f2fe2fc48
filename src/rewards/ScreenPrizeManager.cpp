/*
 * Builds the chests when the screen is enabled, wires each chest's button back to this object, and
 * reacts when a button reports an opening. The button reads _iteration, the number of chests
 * opened so far, to choose between a free opening and a video, then calls ChestClicked, which
 * raises that number. Two routines work over time: one reveals the chests in turn, the other shows
 * the no-thanks button after the first opening. Disabling destroys the chests, so the next
 * enabling starts with fresh ones.
 */
#include "rewards/ScreenPrizeManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "rewards/GiveawaySkin.h"
#include "rewards/PrizeItemSkin.h"
#include "rewards/SuitcaseRewardedButton.h"
#include "store/StoreItemSettingsExtended.h"

using Modules::Saves::Saves;
using Modules::Store::StoreItemSettings;

namespace Trosmel {

void ScreenPrizeManager::Awake() {
    _rnd.InitState(Engine::Random::Shared().NextUInt());
}

void ScreenPrizeManager::OnEnable() {
    if (_animator) _animator->SetTrigger("In");
    _iteration = 0;
    _hasSkin = false;
    // Rolled before FindCheapSkin runs, because that method passes this stored weight on to the
    // skin choice and does not roll its own.
    _randomWeight = _rnd.Range(0, 101);
    _chestItems.clear();

    bool isOldConfig = false;
    const int metaLevel = Saves::GetMetaLevel(isOldConfig);
    std::vector<std::string> addresses;
    for (int i = 0; i < COUNT_ITEMS - 1; ++i) {
        // The chance works as a threshold: at 50, a roll of 51 gives hammers and a roll of 50
        // gives coins. Hammers also need a completed level above metaLevel; otherwise the chest
        // holds coins.
        const bool hammers =
            _rnd.Range(1, 101) > _chanceToOpenDiamond && Saves::LevelComplete().Value() > metaLevel;
        addresses.push_back(hammers ? _itemDiamonds : _itemCoins);
    }
    iitemSkin = FindCheapSkin();
    const auto* catalogue = _storePageSettings.Get();
    const StoreItemSettings* first = nullptr;
    if (catalogue && !catalogue->StorePages().empty() && !catalogue->StorePages().front().Items().empty())
        first = catalogue->StorePages().front().Items().front().get();
    // A pick that is the first item of the first store page does not count as a skin. iitemSkin
    // then stays set while _hasSkin is false, so later code has to test _hasSkin.
    _hasSkin = iitemSkin && !(first && first->Id() == iitemSkin->Id());
    addresses.push_back(_hasSkin ? _itemSkins : _itemDiamonds);

    for (size_t i = 0; i < addresses.size(); ++i) {
        BasePrizeItem* chest = CreateChest(addresses[i], int(i));
        if (!chest) continue;
        if (auto* skin = dynamic_cast<PrizeItemSkin*>(chest)) {
            skin->ItemSetting = iitemSkin;
            if (!skin->_skinsSettings) skin->_skinsSettings = _skinsSettings;
        }
        if (auto* button = chest->ButtonRewarded()) {
            // The callbacks hold a Ref and test it, so a button that calls after this screen is
            // gone gets the fallback values and opens nothing.
            Engine::Ref<ScreenPrizeManager> self(this);
            button->Init([self] { return self ? self->GetAdPlacement() : std::string("prize_box2"); },
                         [self] { return self ? self->GetIteration() : 0; },
                         [self](BasePrizeItem& item) {
                             if (self) self->ChestClicked(item);
                         });
        }
        _chestItems.emplace_back(chest);
        chest->Hide();
    }

    if (_bestAwardContent) {
        if (_hasSkin && _skinsSettings) {
            if (const auto* skin = _skinsSettings->GetSkinSettings(iitemSkin->Id())) {
                Engine::Ref<Engine::Image> image = _bestAwardContent;
                skin->LoadPortrait(PortraitPlacement::Market, [image](Engine::SpritePtr sprite) {
                    if (image) image->SetSprite(std::move(sprite));
                });
            }
        } else {
            _bestAwardContent->SetSprite(_itemDiamondsSprite);
        }
        _bestAwardContent->GetGameObject().SetActive(true);
    }
    Engine::Trace::Write("prize", {{"event", "shown"}, {"skin", _hasSkin ? iitemSkin->Id() : std::string()}});
    StartCoroutine(ShowChests());
    if (_noThankYouButton) _noThankYouButton->SetActive(false);
    if (_nextButton) _nextButton->SetActive(false);
}

void ScreenPrizeManager::OnDisable() {
    for (auto& chest : _chestItems)
        if (chest) Engine::Object::Destroy(&chest->GetGameObject());
    _chestItems.clear();
}

BasePrizeItem* ScreenPrizeManager::CreateChest(const std::string& address, int index) {
    Engine::Transform* parent = _content ? &_content->GetTransform() : &GetGameObject().GetTransform();
    // With too few places the container itself is the parent. In an empty container, index 1 finds
    // one child, the chest made for index 0; 1 < 1 fails, so the second chest is not nested inside
    // the first.
    if (index < parent->ChildCount()) parent = parent->GetChild(index);
    auto* go = Engine::Instantiate(address, parent);
    if (!go) return nullptr;
    auto* chest = go->GetComponent<BasePrizeItem>();
    if (!chest) {
        Engine::Log::Errorf("The prize chest template {} has no chest", address);
        Engine::Object::Destroy(go);
    }
    return chest;
}

std::shared_ptr<const StoreItemSettings> ScreenPrizeManager::FindCheapSkin() {
    const auto* catalogue = _storePageSettings.Get();
    return catalogue ? GiveawaySkin::Weighted(*catalogue, _rnd, _randomWeight) : nullptr;
}

Engine::Routine ScreenPrizeManager::ShowChests() {
    for (auto chest : _chestItems) {
        if (chest) chest->Show();
        co_await Engine::WaitForSeconds(_delayShowChests);
    }
}

Engine::Routine ScreenPrizeManager::ShowNoThanks() {
    co_await Engine::WaitForSeconds(_delayNoThanks);
    if (_noThankYouButton) _noThankYouButton->SetActive(true);
}

void ScreenPrizeManager::ChestClicked(BasePrizeItem& item) {
    if (item.IsLocked()) {
        BasePrizeItem* chosen = &item;
        // At _iteration 2 the clicked chest opens whatever it holds. Before that a cost of 500
        // passes and 501 does not, and a best-reward chest passes only when there is a skin.
        const bool opensItself =
            _iteration == 2 || (item.Cost() <= MAX_FREE_COST && (!item.IsBestReward() || _hasSkin));
        if (!opensItself) {
            // chosen starts as the clicked chest, so that one opens after all if no other closed
            // chest is found. Exchanging the positions makes the substitute open at the place that
            // was clicked.
            for (auto& other : _chestItems)
                if (other && other.Get() != &item && other->IsLocked()) {
                    chosen = other.Get();
                    auto& a = item.GetTransform();
                    auto& b = chosen->GetTransform();
                    const auto position = a.Position();
                    a.SetPosition(b.Position());
                    b.SetPosition(position);
                    break;
                }
        }
        chosen->Unlock();
        ++_iteration;
        // After a swap this is the substitute's button, not the clicked one, which stays usable
        // for a later opening.
        if (auto* button = chosen->ButtonRewarded()) button->SetDeactiveState();
        Engine::Trace::Write("prize", {{"event", "opened"},
                                       {"item", chosen->Id()},
                                       {"cost", chosen->Cost()},
                                       {"iteration", _iteration},
                                       {"swapped", chosen != &item}});
    }
    if (_iteration > 0) {
        for (auto& chest : _chestItems)
            if (chest) chest->StateSecond();
        if (_iteration == COUNT_ITEMS) {
            if (_noThankYouButton) _noThankYouButton->SetActive(false);
            if (_nextButton) _nextButton->SetActive(true);
        }
        if (_iteration == 1) StartCoroutine(ShowNoThanks());
        if (_iteration > 2) {
            // If the third opening comes within _delayNoThanks of the first, ShowNoThanks is still
            // waiting and would bring the button back after it is hidden here.
            StopAllCoroutines();
            if (_noThankYouButton) _noThankYouButton->SetActive(false);
            if (_nextButton) _nextButton->SetActive(true);
        }
    }
    GameEvents::OpenSuitCase.Invoke(_iteration);
}

void ScreenPrizeManager::Close() {
    GetGameObject().SetActive(false);
}

}  // namespace Trosmel
