/*
 * Draws the level strip once from the saved progress and lets one tap through per level. Start
 * subscribes to the game events and then builds the badges, so the saves must hold their values by
 * then. The tap path shares one flag, IsTapToPlaly: OnTapToPlay sets it and the four subscribed
 * events clear it through EndGame.
 */
#include "core/flow/StartGameLogic.h"

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/ui/LevelPanleInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

using Modules::Saves::Saves;

// The badge animator's triggers (AnimationState Play and Stop).
namespace {
constexpr const char* TRIGGER_PLAY = "Play";
constexpr const char* TRIGGER_STOP = "Stop";
}  // namespace

// Rounds down to a multiple of six and adds one: 5 levels won give 1, and 6 give 7.
int StartGameLogic::FirstLevelOfStrip(int levelComplete) {
    return levelComplete - levelComplete % LEVEL_PROGRESS_MAX + 1;
}

bool StartGameLogic::IsBossLevel(int level, int periodShowBoss) {
    if (level == periodShowBoss) return true;
    // The period must be positive before it is used as a divisor. With period 3, levels 3, 6 and 9
    // are boss levels.
    return periodShowBoss > 0 && level > periodShowBoss && (level - periodShowBoss) % periodShowBoss == 0;
}

void StartGameLogic::Start() {
    _subscriptions += GameEvents::OnFinishGame.Subscribe([this] { EndGame(); });
    _subscriptions += GameEvents::OnRestartGame.Subscribe([this] { EndGame(); });
    _subscriptions += GameEvents::OnGameLose.Subscribe([this] { EndGame(); });
    _subscriptions += GameEvents::OnGameStart.Subscribe([this] { EndGame(); });
    UpdateLevelProgress();
}

void StartGameLogic::OnDestroy() {
    _subscriptions.Clear();
}

void StartGameLogic::OnTapToPlay() {
    if (IsTapToPlaly) return;
    GameEvents::OnGameStart.Invoke();
    // Set after Invoke because OnGameStart also runs EndGame, which would clear the flag and let a
    // second tap start the level again.
    IsTapToPlaly = true;
}

void StartGameLogic::UpdateLevelProgress() {
    const int levelComplete = Saves::LevelComplete().Value();
    const int period = Saves::GetPeriodShowBoss();
    const int first = FirstLevelOfStrip(levelComplete);
    Engine::Vector2 position{0.0f, 0.0f};
    bool previousBoss = false;
    Engine::Transform* parent = _anchorLevelPanel.Get();
    for (int i = 0; i < LEVEL_PROGRESS_MAX; ++i) {
        const int n = first + i;
        // Widens the step after a boss badge by the difference of the two offsets. With the
        // defaults that is 85 - 66 = 19, so a number badge after a boss at -57 lands at -57 + 19 +
        // 66 = 28.
        if (previousBoss) position = position + (_positionAssOffset - _positionNumberOffset);
        const bool boss = IsBossLevel(n, period);
        auto* badge = Engine::InstantiateAs<LevelPanleInfo>(boss ? _pfLevelAss : _pfLevelNumber, parent);
        if (!badge) continue;  // an unknown template is logged by Instantiate
        _badges.emplace_back(badge);
        // A position still at zero means that no badge has been placed yet, so this one takes the
        // start position.
        if (position.x * position.x + position.y * position.y < 1e-10f)
            position = position + _positionStart;
        else
            position = position + (badge->LevelPanelType == LevelPanelType::Ass ? _positionAssOffset
                                                                                : _positionNumberOffset);
        previousBoss = badge->LevelPanelType == LevelPanelType::Ass;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&badge->GetGameObject().GetTransform()))
            rect->SetAnchoredPosition3D(Engine::Vector3(position.x, position.y, 0.0f));
        // Neighbours are joined by right lines alone, and the last badge has no neighbour to join.
        if (badge->LeftLine) badge->LeftLine->GetGameObject().SetActive(false);
        if (i == LEVEL_PROGRESS_MAX - 1 && badge->RightLine)
            badge->RightLine->GetGameObject().SetActive(false);
        // Lights the levels won and the one to play next.
        if (n <= levelComplete + 1 && badge->ImageLevel) badge->ImageLevel->SetSprite(badge->OnSprite);
        if (n == levelComplete + 1 && badge->Animator) {
            // Clears a waiting Stop so that it cannot compete with Play.
            badge->Animator->ResetTrigger(TRIGGER_STOP);
            badge->Animator->SetTrigger(TRIGGER_PLAY);
        }
        if (badge->TextLevel) badge->TextLevel->SetText(std::to_string(n));
    }
}
