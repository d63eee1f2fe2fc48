/*
 * Picks a skin to offer and previews it while the game is paused. GetSkin chooses the skin and
 * remembers it in _skin; OnEnable only reads that field, so GetSkin has to run before the object
 * is enabled, or the panel closes at once. RestorePreviousSkin needs no instance and works from
 * the saved values, so other panels can end a try.
 */
#include "rewards/TrySkinLogic.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "rewards/GiveawaySkin.h"

using Modules::Saves::Saves;

void TrySkinLogic::Awake() {
    _rnd.InitState(Engine::Random::Shared().NextUInt());
}

std::shared_ptr<const Modules::Store::StoreItemSettings> TrySkinLogic::GetSkin() {
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    const auto* catalogue = manager ? manager->StorePageSettings() : nullptr;
    if (!_firstOpenItem.empty() && catalogue && Saves::ShowedTrySkin().Value() == 0)
        if (auto first = GiveawaySkin::Find(*catalogue, _firstOpenItem);
            first && Saves::StoreItem(*first).IsLocked()) {
            // Setting this makes the next call pass over the first offer and return the remembered
            // _skin, so the offer stays the same item until ResetSkin.
            Saves::ShowedTrySkin().SetValue(1);
            return _skin = first;
        }
    if (_skin) return _skin;
    _skin = catalogue ? GiveawaySkin::FirstInRandomOrder(*catalogue, _rnd, GiveawaySkin::IsLockedGiveaway)
                      : nullptr;
    return _skin;
}

void TrySkinLogic::OnEnable() {
    Saves::ShowedTrySkin().SetValue(1);
    GameEvents::OnPauseGame.Invoke();
    // Undoes Hide, which leaves the group invisible and without input.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1.0f);
        _canvasGroup->SetInteractable(true);
        _canvasGroup->SetBlocksRaycasts(true);
    }
    if (_btnClose) _btnClose->SetInteractable(true);
    if (_skin) {
        if (_skinPreview) _skinPreview->SetSkin(_skin->Id(), true, true, _scacleRig, nullptr);
        return;
    }
    // Nothing to try: unpause and leave the start screen to its tap to play
    // (a level started without its tap would never begin).
    Engine::Log::Warning("TrySkinLogic: no skin to try");
    GetGameObject().SetActive(false);
    GameEvents::OnUnPauseGame.Invoke();
}

void TrySkinLogic::Hide() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
    }
    if (_gloss) _gloss->SetActive(false);
    if (_btnClose) _btnClose->SetInteractable(false);
}

void TrySkinLogic::RestorePreviousSkin() {
    const std::string previous = Saves::SelectedTrySkinItem().Value();
    // Empty means that no try is under way, or that it was already ended by a keep or an earlier
    // call, so the worn skin stays.
    if (previous.empty()) return;
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    // Without a manager the store cannot be asked, and the previous skin is put back unchecked.
    if (manager && !manager->HasItemInStore(previous))
        Engine::Log::Warningf("TrySkinLogic: the skin worn before the try, {}, is not in the store; kept {}",
                              previous, Saves::SelectedStoreItem().Value());
    else
        Saves::SelectedStoreItem().SetValue(previous);
    Saves::SelectedTrySkinItem().SetValue("");
}
