/*
 * Draws and shows the win's points and coins, then opens the gate and reports them on completion;
 * the coins are not added to Saves here.
 */
#include "duels/MiniGameWin.h"

#include <string>

#include "core/saves/Saves.h"
#include "services/EventsMetaProgress.h"

using Modules::Saves::Saves;

void MiniGameWin::OnCreateDashboard() {
    _pointWin = DrawPoints(ArenaConfig().PointsWin());
    _currencies = WinReward();
    if (_diamondText) _diamondText->SetText(std::to_string(_currencies));
    if (_raitingPoint) _raitingPoint->SetText(std::to_string(_pointWin));
    // Stays last, since a draw of 0 reports at once from the fields set above.
    ChangePoints(_pointWin);
}

void MiniGameWin::OnCompleteDashboard() {
    if (_winGate) _winGate->SetActive(true);
    EventsMetaProgress::ReportWinBattle(Saves::BattlesStartedCount().Value(), _currencies, _pointWin,
                                        CurrentPointPlayer(), CurrentIndexPlayer() + 1);
}
