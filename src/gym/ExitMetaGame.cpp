/*
 * Trigger events note which player stands in the doorway, Update measures the wait, and ExitGame
 * carries out the leaving. They share _timeExit, the game time the wait counts from; entering,
 * moving or a change of tutorial step restarts it. ExitGame checks that nobody has left yet before
 * it touches saves or scenes, so a refused call changes nothing here.
 */
#include "gym/ExitMetaGame.h"

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "gym/GameHandleMeta.h"
#include "gym/MetaGameController.h"
#include "gym/PlayerMetaController.h"
#include "services/EventsAnalytics.h"
#include "services/EventsMetaTutorial.h"

using Modules::Saves::Saves;

void ExitMetaGame::Start() {
    _tutorialStep =
        Saves::BuildTutorialNew().OnChanged.Subscribe([this](int step) { ApplyTutorialStep(step); });
    // Applied once by hand as well, so the door's objects match the saved step even if it never
    // changes during the visit.
    ApplyTutorialStep(Saves::BuildTutorialNew().Value());
}

void ExitMetaGame::ApplyTutorialStep(int step) {
    // Time already spent in the doorway does not carry over into a new step.
    _timeExit = Engine::Time::GameTime();
    if (step == 4) {
        if (auto* finger = _tutorialFinger.Get()) finger->SetActive(true);
        for (auto& door : _deactiveDoor)
            if (door) door->SetActive(true);
        if (auto* glow = _glowDoor.Get()) glow->SetActive(false);
    } else {
        for (auto& door : _deactiveDoor)
            if (door) door->SetActive(false);
    }
}

bool ExitMetaGame::DoorsActive() {
    return Saves::BuildTutorialNew().Value() > 3;
}

void ExitMetaGame::OnTriggerEnter(Engine::Collider& other) {
    if (!DoorsActive()) return;
    auto* player = other.GetGameObject().GetComponentInParent<PlayerMetaController>();
    if (!player) return;
    if (_isTriggerExit) {
        ExitGame();
        return;
    }
    // The trigger fires only on a change of state. _animationState begins as None, so the first
    // entry plays Open; the enum's value names must match the animator's trigger names.
    if (Engine::Animator* animator = _animator.Get(); animator && _animationState != AnimationState::Open)
        animator->SetTrigger(Engine::EnumValueName(AnimationState::Open));
    if (auto* glow = _glowDoor.Get()) glow->SetActive(true);
    if (Saves::BuildTutorialNew().Value() == 4) {
        if (auto* finger = _tutorialFinger.Get()) finger->SetActive(false);
        EventsMetaTutorial::ReportStepComplete("step4_gym_exit");
    }
    _animationState = AnimationState::Open;
    _playerMetaController = player;
    _lastPositionPlayer = player->GetTransform().Position();
    _timeExit = Engine::Time::GameTime();
}

void ExitMetaGame::OnTriggerExit(Engine::Collider& other) {
    if (!DoorsActive()) return;
    if (!other.GetGameObject().GetComponentInParent<PlayerMetaController>()) return;
    if (Engine::Animator* animator = _animator.Get(); animator && _animationState != AnimationState::Idle)
        animator->SetTrigger(Engine::EnumValueName(AnimationState::Idle));
    if (auto* glow = _glowDoor.Get()) glow->SetActive(false);
    if (Saves::BuildTutorialNew().Value() == 4)
        if (auto* finger = _tutorialFinger.Get()) finger->SetActive(true);
    _animationState = AnimationState::Idle;
    // Clearing the player is what stops Update from counting towards an exit.
    _playerMetaController = nullptr;
    _lastPositionPlayer = Engine::Vector3();
}

void ExitMetaGame::Update() {
    if (!DoorsActive()) return;
    // Only a player inside the doorway can leave (also when standing still is not asked for).
    PlayerMetaController* player = _playerMetaController.Get();
    const float now = Engine::Time::GameTime();
    if (player) {
        const Engine::Vector3 position = player->GetTransform().Position();
        // Squared length avoids a root: 1e-10 means a move of less than 0.00001 units counts as
        // standing still.
        const bool still = (position - _lastPositionPlayer).SqrMagnitude() < 1e-10f;
        // With 1.5 seconds and an entry at 10.0, the player leaves on the first frame after 11.5;
        // a move at 11.0 pushes that past 12.5.
        if ((still || !_isMovePlayer) && now - _timeExit > _durationExit) {
            _timeExit = now;
            ExitGame();
            return;
        }
        if (!still) {
            _lastPositionPlayer = position;
            _timeExit = now;
        }
        return;
    }
    _timeExit = now;
}

void ExitMetaGame::ExitGame() {
    if (_isExit) return;
    if (ExitMetaGame* other = _exitMetaGame.Get(); other && other->IsExit()) return;
    // Asked last, so the controller is not called when this door or the linked one has already
    // left. Without a controller the exit goes ahead.
    if (MetaGameController* controller = MetaGameController::Instance();
        controller && !controller->TryBeginLeaving())
        return;
    _isExit = true;
    GameHandleMeta::TraceGym("exit", {{"by", GetGameObject().Name()}});
    SaveAndReportVisit();
    _playerMetaController = nullptr;
    // Leaving at step 4 moves the tutorial to 5, while a later step such as 8 is kept.
    if (Saves::BuildTutorialNew().Value() <= 5) Saves::BuildTutorialNew().SetValue(5);
    LoadSceneGame();
    GameEvents::OnCloseMetaGame.Invoke();
}

void ExitMetaGame::SaveAndReportVisit() {
    GameHandleMeta* meta = GameHandleMeta::Instance();
    if (meta) {
        // The analytics call below reads flags gathered during the visit, such as the one
        // Dolars_FX::AddedMoney sets through SetIsCollectMoney.
        meta->SaveBackData();
        meta->CloseGame();
    }
    if (EventsAnalytics* analytics = EventsAnalytics::Instance(); analytics && meta)
        analytics->AnalyticsEventMetaExit(meta->IsUnlock(), meta->GetStateBuildingAnalytics(),
                                          meta->IsUpgrade(), meta->IsCollectMoney(), meta->IsCoolerUpload());
}

void ExitMetaGame::UnloadGym(SceneName scene) {
    // SceneName values double as build indices, so the enum must keep the order of the build's
    // scene list.
    Engine::SceneManager::UnloadSceneAsync(int(scene));
    if (Engine::Scene* game = Engine::SceneManager::GetSceneByBuildIndex(int(SceneName::Game)))
        Engine::SceneManager::SetActiveScene(game);
}
