/*
 * Picks a skin id and puts its portrait on the card, for the player from the saved selection and
 * for the opponent from the store's items. Both ways end in ShowPortrait, which records the id
 * first and then asks for the sprite, so CurrentSkin() can name a skin whose picture has not
 * arrived.
 */
#include "duels/SkinChangeFight.h"

#include <vector>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "runner/skins/PortraitPlacement.h"

using JolvoManager::GameSettingsManager;
using Modules::Saves::Saves;

void SkinChangeFight::SkinPlayer() {
    if (Saves::SelectedStoreItem().Value().empty()) Saves::SelectedStoreItem().SetValue("Default");
    if (!GameSettingsManager::Instance()) return;
    ShowPortrait(Saves::SelectedStoreItem().Value());
}

std::string SkinChangeFight::SkinRandom() {
    const std::string& selected = Saves::SelectedStoreItem().Value();
    std::vector<std::string> others;
    const GameSettingsManager* settings = GameSettingsManager::Instance();
    if (const Modules::Store::StorePageSettings* pages = settings ? settings->StorePageSettings() : nullptr)
        for (const Modules::Store::StorePage& page : pages->StorePages())
            for (const auto& item : page.Items())
                if (item && item->Id() != selected) others.push_back(item->Id());
    if (others.empty()) {
        // Without a manager, store pages or another item, the list is empty and no portrait is
        // loaded here.
        if (_currentSkin.empty()) _currentSkin = selected;
        Engine::Log::Warningf(
            "SkinChangeFight: no skin but the selected one in the store; the opponent keeps '{}'",
            _currentSkin);
        return _currentSkin;
    }
    ShowPortrait(others[size_t(Engine::Random::Shared().Range(0, int(others.size())))]);
    return _currentSkin;
}

void SkinChangeFight::ShowPortrait(const std::string& skinId) {
    _currentSkin = skinId;
    if (!_allSkinsSettings) return;
    const PlayerCharacterSkinSettings* skin = _allSkinsSettings->GetSkinSettings(skinId);
    if (!skin) return;
    // The callback captures the image reference and not this component, and resolves it when the
    // sprite comes; a missing image or sprite leaves things as they are.
    skin->LoadPortrait(PortraitPlacement::Market, [image = _portrait](Engine::SpritePtr sprite) {
        if (Engine::Image* target = image.Get(); target && sprite) target->SetSprite(sprite);
    });
}
