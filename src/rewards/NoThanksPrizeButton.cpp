/*
 * Closes the prize screen in one coroutine: animate out, wait, then choose and open the next
 * panel. NextPanel holds the choice as a pure function of its arguments, while
 * InterstitialAdClosed gathers them from the saves and settings. The coroutine handle doubles as
 * the guard against a second tap.
 */
#include "rewards/NoThanksPrizeButton.h"

#include "core/flow/GameManager.h"
#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "core/ui/DataProvider.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

using Modules::Saves::Saves;
using Modules::UI::PanelId;

int NoThanksPrizeButton::NextPanel(int levelComplete, float giftProgress, float giftStep, int bossPeriod) {
    // Completing the gift outranks a boss level: a bar at 83 with a step of 17 reaches 100 and
    // gives WinPanel even then.
    if (giftStep + giftProgress >= 100.0f) return int(PanelId::WinPanel);
    // With a period of 5, levels 5, 10 and 15 match; the check for a positive period also keeps
    // the remainder from dividing by zero.
    const bool boss =
        bossPeriod > 0 && (levelComplete == bossPeriod ||
                           (levelComplete > bossPeriod && (levelComplete - bossPeriod) % bossPeriod == 0));
    return boss ? int(PanelId::WinGate) : int(PanelId::WinPanel);
}

void NoThanksPrizeButton::OnClick() {
    if (_corClose.IsRunning()) return;
    _corClose = StartCoroutine(Close());
}

void NoThanksPrizeButton::ClearClose() {
    _corClose.Stop();
    _corClose = {};
}

Engine::Routine NoThanksPrizeButton::Close() {
    if (auto* animator = GetGameObject().GetComponentInParent<Engine::Animator>()) animator->SetTrigger(OUT);
    co_await Engine::WaitForSeconds(OUT_SECONDS);
    InterstitialAdClosed();
}

void NoThanksPrizeButton::InterstitialAdClosed() {
    GameSettings fallback;
    const GameSettings* settings = &fallback;
    if (auto* manager = JolvoManager::GameSettingsManager::Instance(); manager && manager->GameSettings())
        settings = manager->GameSettings();
    const int level = Saves::LevelComplete().Value();
    // Level 5 still takes the first step, level 6 the later one.
    const float step = level > 5 ? settings->GiftProgressDelta() : settings->GiftProgressDeltaFirst();
    const int panel = NextPanel(level, Saves::GiftProgress().Value(), step, Saves::GetPeriodShowBoss());
    int coins = 0;
    if (auto* manager = JolvoManager::GameManager::Instance()) coins = manager->CoinLevel();
    Modules::UI::DataProvider data{coins};
    if (auto* ui = Modules::UI::UI::Instance()) ui->Open(panel, &data);
}
