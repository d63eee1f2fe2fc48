/*
 * Both clicks fire OnAllRestartGame first, then either open the try-skin panel or fire
 * OnRestartGame, depending on the saved SelectedTrySkinItem.
 */
#include "devtools/RestartGameDebug.h"

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"

using Modules::Saves::Saves;

void RestartGameDebug::RestartOrOfferSkin() {
    if (!Saves::SelectedTrySkinItem().Value().empty()) {
        if (auto* ui = Modules::UI::UI::Instance()) ui->Open(int(Modules::UI::PanelId::TryNewSkinBuy));
        return;
    }
    GameEvents::OnRestartGame.Invoke();
}

void RestartGameDebug::OnRestartClick() {
    GameEvents::OnAllRestartGame.Invoke();
    RestartOrOfferSkin();
}

void RestartGameDebug::OnNextLevelRestartClick(int value) {
    GameEvents::OnAllRestartGame.Invoke();
    Saves::LevelComplete().Add(value);
    if (Saves::BuildTutorialNew().Value() == 5) Saves::BuildTutorialNew().SetValue(6);
    RestartOrOfferSkin();
    // Added last, so whatever the restart runs at once still reads the old LevelTrySkin but
    // already the new LevelComplete.
    Saves::LevelTrySkin().Add(value);
}
