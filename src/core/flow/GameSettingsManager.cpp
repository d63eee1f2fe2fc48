/*
 * Serves settings assets and store items to the rest of the game, choosing between asset variants
 * by saved switches at each call. Awake publishes the instance and copies the interstitial level
 * into the game settings; Start commits a tried skin and begins following the rate-us value.
 */
#include "core/flow/GameSettingsManager.h"

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSingleton.h"

using Modules::Saves::Saves;

namespace JolvoManager {

GameSettingsManager* GameSettingsManager::Instance() {
    return Engine::SceneSingleton<GameSettingsManager>::CurrentOrFind();
}

const SettingsAssetRef<Jolvek::LevelSettings>& GameSettingsManager::LevelSettingsRef() const {
    return Saves::EasierLevels().Value() ? _levelSettingsEasier : _levelSettings;
}

Jolvek::Location* GameSettingsManager::Location() const {
    return Saves::MetaExpensive().Value() ? _locationExpensive.Get() : _locationOld.Get();
}

// Ids must match exactly. The pointer is borrowed from the store page, so the caller must not
// delete it. A missing store asset gives null, the same as an unknown id.
const Modules::Store::IItemSettings* GameSettingsManager::GetItem(const std::string& id) const {
    const Modules::Store::StorePageSettings* pages = _storePageSettings.Get();
    if (!pages) return nullptr;
    for (const Modules::Store::StorePage& page : pages->StorePages())
        for (const auto& item : page.Items())
            if (item && item->Id() == id) return item.get();
    return nullptr;
}

void GameSettingsManager::OpenAllItemsInStore() {
    const Modules::Store::StorePageSettings* pages = _storePageSettings.Get();
    if (!pages) return;
    // Unlocks the saved entry of each item, not the item's settings. Empty slots are skipped.
    for (const Modules::Store::StorePage& page : pages->StorePages())
        for (const auto& item : page.Items())
            if (item) Saves::StoreItem(*item).SetIsLocked(false);
}

void GameSettingsManager::Awake() {
    Engine::SceneSingleton<GameSettingsManager>::Replace(this);
    if (::GameSettings* settings = GameSettings())
        settings->SetAdsWatchLevel(Saves::GetNumberInterstitialLevel());
}

void GameSettingsManager::Start() {
    // A tried skin left by an interrupted run becomes the worn skin.
    if (!Saves::SelectedTrySkinItem().Value().empty()) {
        // Copied before the tried skin is cleared, or the id would be lost. Clearing it keeps the
        // next start from committing it again.
        Saves::SelectedStoreItem().SetValue(Saves::SelectedTrySkinItem().Value());
        Saves::SelectedTrySkinItem().SetValue("");
    }
    _rateUsChanged = Saves::ValueRateUs().OnChanged.Subscribe([this](const std::string&) { ApplyRateUs(); });
    // The subscription reports only later changes, so the present value is applied by hand.
    ApplyRateUs();
}

void GameSettingsManager::ApplyRateUs() {
    if (::GameSettings* settings = GameSettings())
        settings->SetNumberLevelRateUs(Saves::GetNumberLevelRateUs());
}

void GameSettingsManager::OnDestroy() {
    _rateUsChanged.Unsubscribe();
    Engine::SceneSingleton<GameSettingsManager>::Release(this);
}

}  // namespace JolvoManager
