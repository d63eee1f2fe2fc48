/*
 * Settles a lost battle in two steps: the coins and the drawn loss first, the report and the
 * continue control on completion.
 */
#include "duels/MiniGameLose.h"

#include <string>

#include "core/saves/Saves.h"
#include "services/EventsMetaProgress.h"

using Modules::Saves::Saves;

void MiniGameLose::OnCreateDashboard() {
    // The fraction is dropped: a reward of 57 at 0.2 pays 11.
    _currencies = int(float(WinReward()) * _diamondLosePercent);
    if (_textEarned) _textEarned->SetText(std::to_string(_currencies));
    _raitingPointDown = DrawPoints(ArenaConfig().PointsLose());
    if (_raitingPoint) _raitingPoint->SetText(std::to_string(_raitingPointDown));
    Saves::SoftCurrency().Add(_currencies);
    // Comes last because a draw of 0 completes the screen inside this call, and the report reads
    // both fields.
    ChangePoints(-_raitingPointDown);
}

void MiniGameLose::OnCompleteDashboard() {
    if (_continueBtn) _continueBtn->SetActive(true);
    EventsMetaProgress::ReportLoseBattle(Saves::BattlesStartedCount().Value(), _currencies,
                                         -_raitingPointDown, CurrentPointPlayer(), CurrentIndexPlayer() + 1);
}

void MiniGameLose::OnBack() {
    if (ReturnMetaGame* back = _returnMetaGame.Get()) back->OnClick();
}
