/*
 * Turns changes of two saved tutorial steps into timed camera shots. Start() subscribes to both
 * steps and handles the values already saved; StartShot() then records the state and its start
 * time, and Update() compares the elapsed time with Duration() to end the shot or move on to Back.
 * At most one state is current, and the shots share _timeTutorial as their clock.
 */
#include "gym/CameraTutorialMeta.h"

#include "core/saves/Saves.h"
#include "engine/core/Time.h"
#include "engine/scene/Timers.h"
#include "gym/LocationEvents.h"

using Modules::Saves::Saves;

void CameraTutorialMeta::Start() {
    _steps += Saves::BuildTutorialNew().OnChanged.Subscribe([this](int step) { OnMainStep(step); });
    _steps += Saves::BuildTutorialMiniGame().OnChanged.Subscribe([this](int step) { OnArenaStep(step); });
    const int main = Saves::BuildTutorialNew().Value();
    if (main == 6) {
        StartLater(StateCameraTutorial::Fridge);
    } else if (main == 7) {
        StartLater(StateCameraTutorial::WaterMachine);
    } else {
        EndShots();
        // The arena step is looked at only when the main step asks for no shot of its own.
        OnArenaStep(Saves::BuildTutorialMiniGame().Value());
    }
}

void CameraTutorialMeta::OnMainStep(int step) {
    if (step == 7) {
        StartShot(StateCameraTutorial::WaterMachine);
        return;
    }
    // Any main step but 7 ends the running shot, 6 included. The arena step is then read again, so
    // a value of 1 or 3 asks for its shot once more.
    EndShots();
    OnArenaStep(Saves::BuildTutorialMiniGame().Value());
}

void CameraTutorialMeta::OnArenaStep(int step) {
    if (step == 1) StartLater(StateCameraTutorial::MiniGame);
    if (step == 3) StartLater(StateCameraTutorial::MiniGmaUpgrade);
}

void CameraTutorialMeta::StartLater(StateCameraTutorial state) {
    Engine::Timers::After(_startTimeCamera, [this, state] { StartShot(state); },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}

void CameraTutorialMeta::StartShot(StateCameraTutorial state) {
    // The cameras in shot order: a shot hides those before it and shows its own.
    const Engine::Ref<Engine::GameObject>* cameras[] = {&_cameraFridge, &_cameraWaterMachine,
                                                        &_cameraMiniGame, &_cameraMiniGameUpgrade};
    // WaterMachine gives index 1: the fridge camera at 0 is hidden and the one at 1 shown. Only
    // the four shots may be passed, since None and Back have no camera in the array.
    const int own = int(state) - 1;
    for (int i = 0; i < own; ++i)
        if (Engine::GameObject* go = cameras[i]->Get()) go->SetActive(false);
    if (Engine::GameObject* go = cameras[own]->Get()) go->SetActive(true);
    _stateCameraTutorial = state;
    _timeTutorial = Engine::Time::GameTime();
}

void CameraTutorialMeta::EndShots() {
    for (auto* camera : {&_cameraFridge, &_cameraWaterMachine, &_cameraMiniGame, &_cameraMiniGameUpgrade})
        if (Engine::GameObject* go = camera->Get()) go->SetActive(false);
    _stateCameraTutorial = StateCameraTutorial::None;
}

float CameraTutorialMeta::Duration() const {
    switch (_stateCameraTutorial) {
        case StateCameraTutorial::Fridge:
            return _timeDurationFridgeTutorial;
        case StateCameraTutorial::WaterMachine:
            return _timeDurationWaterTutorial;
        case StateCameraTutorial::MiniGame:
            return _timeDurationMiniGameTutorial;
        case StateCameraTutorial::MiniGmaUpgrade:
            return _timeDurationMiniGameUpgradeTutorial;
        case StateCameraTutorial::Back:
            return _timeDurationMiniGameBackTutorial;
        case StateCameraTutorial::None:
            break;
    }
    return 0.0f;
}

void CameraTutorialMeta::Update() {
    if (_stateCameraTutorial == StateCameraTutorial::None) return;
    const float now = Engine::Time::GameTime();
    // With the default times an arena shot asked for at 0 s starts at 0.4 s, opens the zone on the
    // first frame past 1.9 s and ends past 2.4 s.
    if (now - _timeTutorial <= Duration()) return;
    if (_stateCameraTutorial != StateCameraTutorial::MiniGame) {
        EndShots();
        return;
    }
    LocationEvents::OnUnlockMiniGame.Invoke(true);
    _stateCameraTutorial = StateCameraTutorial::Back;
    // Back is timed from this frame on; without the new start time it would end on the next one.
    _timeTutorial = now;
}
