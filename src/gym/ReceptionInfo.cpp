/*
 * Times a player's stay at the desk and opens the administration panel when it has lasted long
 * enough. Entering stores the start time and the player's duration, staying feeds the player's
 * bar, and Update makes the decision; isEnter gates both and is cleared by opening or leaving.
 * Separately, the saved tutorial step switches the zone and its hint, at start and on each change.
 */
#include "gym/ReceptionInfo.h"

#include "core/saves/Saves.h"
#include "engine/core/Time.h"
#include "gym/LocationEvents.h"
#include "gym/PlayerMetaController.h"

using Modules::Saves::Saves;

namespace {

constexpr int STEP_ZONE_AFTER = 5;
constexpr int STEP_DESK = 9;

void Show(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(shown);
}

}  // namespace

void ReceptionInfo::ShowTutorial() {
    Show(_tutorialFinger, true);
    Show(_tutorialFx, true);
}

void ReceptionInfo::HideTutorial() {
    Show(_tutorialFinger, false);
    Show(_tutorialFx, false);
}

void ReceptionInfo::ShowHintIfDue() {
    // Using the desk sets the upgrade value to 1, so a desk used before step 9 shows no hint when
    // that step comes.
    if (Saves::BuildTutorialNew().Value() == STEP_DESK && Saves::BuildTutorialUpgrade().Value() == 0)
        ShowTutorial();
}

void ReceptionInfo::Start() {
    ShowHintIfDue();
    // Covers a session that starts at step 5 or lower; from step 6 the zone keeps its scene state.
    if (Saves::BuildTutorialNew().Value() <= STEP_ZONE_AFTER) {
        Show(_area, false);
        if (Engine::Collider* collider = _areaCollider.Get()) collider->SetEnabled(false);
    }
    _tutorialStep = Saves::BuildTutorialNew().OnChanged.Subscribe([this](int step) { OnTutorialStep(step); });
}

void ReceptionInfo::OnTutorialStep(int step) {
    const bool open = Saves::BuildTutorialNew().Value() > STEP_ZONE_AFTER;
    Show(_area, open);
    if (Engine::Collider* collider = _areaCollider.Get()) collider->SetEnabled(open);
    if (step != STEP_DESK)
        HideTutorial();
    else
        ShowHintIfDue();
}

void ReceptionInfo::OnTriggerEnter(Engine::Collider& other) {
    auto* player = other.GetGameObject().GetComponentInParent<PlayerMetaController>();
    if (!player) return;
    _timeOpen = Engine::Time::UnscaledTime();
    HideTutorial();
    // Read once on entry, so the limit stays fixed for this stay.
    _durationOpenInfo = player->GetDurationAdministration();
    player->EnterAdministaration();
    isEnter = true;
    _currentPlayerMetaController = player;
}

void ReceptionInfo::OnTriggerStay(Engine::Collider& other) {
    if (!isEnter) return;
    if (auto* player = other.GetGameObject().GetComponentInParent<PlayerMetaController>())
        player->UpdateTimeAdministration(Engine::Time::UnscaledTime() - _timeOpen);
}

void ReceptionInfo::Update() {
    // The comparison is strict: with a duration of 2, the panel opens on the first frame past 2
    // seconds.
    if (!isEnter || Engine::Time::UnscaledTime() - _timeOpen <= _durationOpenInfo) return;
    // Cleared before opening, so the panel opens once and the bar gets no more updates until the
    // player enters again.
    isEnter = false;
    ToActivationUpgrade();
}

void ReceptionInfo::ToActivationUpgrade() {
    if (Saves::BuildTutorialNew().Value() == STEP_DESK) Saves::BuildTutorialNew().SetValue(STEP_DESK + 1);
    Saves::BuildTutorialUpgrade().SetValue(1);
    LocationEvents::OnOpenPanelLocation.Invoke(PanelLocation::Administration);
    if (PlayerMetaController* player = _currentPlayerMetaController.Get()) player->CloseAdministaration();
}

void ReceptionInfo::OnTriggerExit(Engine::Collider& other) {
    auto* player = other.GetGameObject().GetComponentInParent<PlayerMetaController>();
    if (!player) return;
    isEnter = false;
    // Entering hid the hint, so leaving early at step 9 brings it back.
    ShowHintIfDue();
    player->CloseAdministaration();
    _currentPlayerMetaController = nullptr;
}
