#include "core/flow/GameSettingsManager.h"

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"

using Modules::Saves::Saves;

namespace JolvoManager {

GameSettingsManager* GameSettingsManager::Instance() {
    if (!s_instance) s_instance = Engine::GameObject::FindObjectOfType<GameSettingsManager>(true);
    return s_instance.Get();
}

const SettingsAssetRef<Jolvek::LevelSettings>& GameSettingsManager::LevelSettingsRef() const {
    return Saves::EasierLevels().Value() ? _levelSettingsEasier : _levelSettings;
}

Jolvek::Location* GameSettingsManager::Location() const {
    return Saves::MetaExpensive().Value() ? _locationExpensive.Get() : _locationOld.Get();
}

const IItemSettings* GameSettingsManager::GetItem(const std::string& id) const {
    const ::StorePageSettings* pages = _storePageSettings.Get();
    if (!pages) return nullptr;
    for (const StorePage& page : pages->StorePages())
        for (const StoreItemSettings& item : page.Items())
            if (item.Id() == id) return &item;
    return nullptr;
}

void GameSettingsManager::OpenAllItemsInStore() {
    const ::StorePageSettings* pages = _storePageSettings.Get();
    if (!pages) return;
    for (const StorePage& page : pages->StorePages())
        for (const StoreItemSettings& item : page.Items()) Saves::StoreItem(item).SetIsLocked(false);
}

void GameSettingsManager::Awake() {
    s_instance = this;
    if (::GameSettings* settings = GameSettings())
        settings->SetAdsWatchLevel(Saves::GetNumberInterstitialLevel());
}

void GameSettingsManager::Start() {
    // A tried skin left by an interrupted run becomes the worn skin.
    if (!Saves::SelectedTrySkinItem().Value().empty()) {
        Saves::SelectedStoreItem().SetValue(Saves::SelectedTrySkinItem().Value());
        Saves::SelectedTrySkinItem().SetValue("");
    }
    _rateUsChanged = Saves::ValueRateUs().OnChanged.Subscribe([this](const std::string&) { ApplyRateUs(); });
    ApplyRateUs();
}

void GameSettingsManager::ApplyRateUs() {
    if (::GameSettings* settings = GameSettings())
        settings->SetNumberLevelRateUs(Saves::GetNumberLevelRateUs());
}

void GameSettingsManager::OnDestroy() {
    _rateUsChanged.Unsubscribe();
    if (s_instance.Get() == this) s_instance.Reset();
}

}  // namespace JolvoManager
