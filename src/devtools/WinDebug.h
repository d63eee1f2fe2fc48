#pragma once
// Wins the level at once with the given coins.
#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "devtools/DevelopmentWidget.h"

class WinDebug : public DevelopmentWidget {
public:
    void WinGame(int coin) {
        Modules::Saves::Saves::LevelComplete().Add(1);
        GameEvents::OnGameWin.Invoke(coin);
    }
};
