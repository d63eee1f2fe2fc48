/*
 * Turns events of the character into praise pop-ups: the listeners set up in Start all lead to
 * Praise, which picks the panel or the global event. They capture this object, so OnDestroy drops
 * them.
 */
#include "runner/PlayerPraise.h"

#include "core/flow/GameEvents.h"
#include "duels/JolvekHuman.h"
#include "runner/ManagerSettings.h"
#include "runner/PlayerHandler.h"

void PlayerPraise::Start() {
    _playerHandler = GetComponent<PlayerHandler>();
    _jolvekPlayer = GetComponent<JolvekHuman>();
    if (PlayerHandler* handler = _playerHandler.Get()) {
        _subscriptions +=
            handler->OnHealthChange.Subscribe([this](PlayerHandler&, int amount) { OnHealthChange(amount); });
        _subscriptions +=
            handler->OnPraisePlayer.Subscribe([this](PlayerHandler&) { Praise("", _positionAssUpFinish); });
    }
    if (JolvekHuman* fighter = _jolvekPlayer.Get())
        _subscriptions += fighter->OnAttack.Subscribe([this](float, int, int praise, std::string text) {
            if (praise == 1) Praise(std::move(text), _positionBossFight);
        });
}

void PlayerPraise::OnDestroy() {
    _subscriptions.Clear();
}

void PlayerPraise::OnHealthChange(int amount) {
    // A positive amount counts as one pickup whatever its size: below the target, amounts 2, 5, 0
    // give counts 1, 2, 0.
    _countBurger = amount > 0 ? _countBurger + 1 : 0;
    if (_countBurger == ManagerSettings::Player().PraiseBurger()) {
        Praise("", _positionEatBurger);
        _countBurger = 0;
    }
}

void PlayerPraise::Praise(std::string text, Engine::Vector3 position) {
    if (PraisePopUpPanel* panel = _praisePopUpPanel.Get()) {
        panel->PraisePlay(text, position);
        return;
    }
    // Checked before a text is taken, so the list does not rotate for a praise that nobody hears.
    if (!GameEvents::OnPraisePlay.HasHandlers()) return;
    if (text.empty()) {
        PraiseSettings* settings = _praiseSettings.Get();
        if (!settings || settings->PraiseText().empty()) return;
        // Copied before the shift, which changes the element at the front.
        text = settings->PraiseText().front().ToString();
        settings->ShiftArrayElements();
    }
    GameEvents::OnPraisePlay.Invoke(text, position);
}
