/*
 * Follows the saved tutorial step and switches the hint's effects and finger to match.
 */
#include "duels/MiniGameTutorial.h"

#include "core/saves/Saves.h"
#include "services/EventsMetaTutorial.h"

using Modules::Saves::Saves;

void MiniGameTutorial::Start() {
    // The current value is checked by hand because the subscription below reacts only to later
    // changes.
    if (Saves::BuildTutorialMiniGame().Value() == STEP_SHOW) Show();
    _stepChanged = Saves::BuildTutorialMiniGame().OnChanged.Subscribe([this](int step) {
        if (step == STEP_SHOW)
            Show();
        else
            Hide();
    });
}

void MiniGameTutorial::Show() {
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP10_GO_TO_UPGRADE_STATS);
    for (const auto& fx : _particalSystemFX) {
        Engine::ParticleSystem* system = fx.Get();
        if (!system) continue;
        // The object is activated before Play, and the old particles are cleared so that the
        // effect starts afresh.
        system->GetGameObject().SetActive(true);
        system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Play();
    }
    if (Engine::GameObject* finger = _tutorialFinger.Get()) finger->SetActive(true);
}

void MiniGameTutorial::Hide() {
    if (Engine::GameObject* finger = _tutorialFinger.Get()) finger->SetActive(false);
}
