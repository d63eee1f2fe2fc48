/*
 * Previews the tried skin and leads on to the next panel in one of two ways: a timed exit that
 * OnBuySkinComplete starts and Update finishes, or Close, run by the OnTrySkinBuyClose event. Both
 * set the state to Complete before calling OpenWinPanel, so a later Update does not open the panel
 * a second time.
 */
#include "rewards/TryNewSkinBuy.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "core/ui/DataProvider.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "rewards/GiveawaySkin.h"

using Modules::Saves::Saves;
using Modules::UI::PanelId;

void TryNewSkinBuy::SetData(const Modules::UI::IDataProvider& data) {
    _isBoss = data.GetData<bool>();
}

void TryNewSkinBuy::OnEnable() {
    // Subscribed before the skin lookup, so the panel can still be closed when the skin is not
    // found and this method returns early.
    _buyClose = GameEvents::OnTrySkinBuyClose.Subscribe([this] { Close(); });
    if (_gameplayWinPanel) _gameplayWinPanel->SetActive(false);
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    const auto* catalogue = manager ? manager->StorePageSettings() : nullptr;
    const std::string& worn = Saves::SelectedStoreItem().Value();
    _skin = catalogue ? GiveawaySkin::Find(*catalogue, worn) : nullptr;
    if (!_skin) {
        Engine::Log::Warningf("TryNewSkinBuy: the tried skin {} is not in the store", worn);
        return;
    }
    if (_skinPreview) _skinPreview->SetSkin(_skin->Id(), true, true, _scaleRig, nullptr);
}

void TryNewSkinBuy::OnDisable() {
    _buyClose.Unsubscribe();
}

void TryNewSkinBuy::OnBuySkinComplete() {
    _stateNewSkin = StateNewSkin::Get;
    _timeRestart = Engine::Time::GameTime();
}

void TryNewSkinBuy::Update() {
    if (_stateNewSkin != StateNewSkin::Get) return;
    // The time has to exceed the duration: with the default 2 s and a keep at 10 s, the panel
    // stays at exactly 12 s and moves on at the first later frame.
    if (Engine::Time::GameTime() - _timeRestart <= _durationComplete) return;
    _timeRestart = Engine::Time::GameTime();
    _stateNewSkin = StateNewSkin::Complete;
    OpenWinPanel();
}

void TryNewSkinBuy::Close() {
    // The state stops the automatic exit after a keep.
    _stateNewSkin = StateNewSkin::Complete;
    _timeRestart = Engine::Time::GameTime();
    OpenWinPanel();
}

void TryNewSkinBuy::OpenWinPanel() {
    int coins = 0;
    if (auto* manager = JolvoManager::GameManager::Instance()) coins = manager->CoinLevel();
    int next = int(PanelId::WinPanel);
    if (_isBoss) {
        // Default settings let the gate decision run without a manager or its settings. fallback
        // has to outlive the GateWinPanel call, since settings may point to it.
        GameSettings fallback;
        const GameSettings* settings = &fallback;
        if (auto* manager = JolvoManager::GameSettingsManager::Instance(); manager && manager->GameSettings())
            settings = manager->GameSettings();
        next = GameEvents::GateWinPanel(Saves::LevelComplete().Value(), Saves::GiftProgress().Value(),
                                        *settings);
    }
    Modules::UI::DataProvider data{coins};
    if (auto* ui = Modules::UI::UI::Instance()) ui->Open(next, &data);
}
