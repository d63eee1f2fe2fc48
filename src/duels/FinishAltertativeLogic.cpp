/*
 * Waits for the thrown enemy to come to rest and then pays the win. OnTriggerEnter records the
 * arrival, Update watches the speed of the hips, Finish closes the watch and Win pays out after a
 * delay. The flags are never reset, so one detector serves a single win. Floors feed it through
 * SetFactory and OnFinishFX.
 */
#include "duels/FinishAltertativeLogic.h"

#include <algorithm>
#include <cmath>

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/saves/Saves.h"
#include "duels/FinishEnemy.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

int FinishAltertativeLogic::Coins(float factor, float health) {
    // The health is cut before multiplying and the product again after: factor 2.5 with health
    // 87.9 gives 2.5 x 87 = 217.5, so 217 coins.
    const float weight = std::fabs(std::trunc(health));
    return int(std::trunc(factor * weight));
}

void FinishAltertativeLogic::SetFactory(float factor) {
    // The order in which floors are touched does not matter: 3 followed by 2 stays 3.
    _factoryCoin = std::max(_factoryCoin, factor);
}

void FinishAltertativeLogic::OnFinishGame() {
    GameEvents::OnFinishGame.Invoke();
}

void FinishAltertativeLogic::OnTriggerEnter(Engine::Collider& other) {
    // One body can bring several tagged colliders; isFinish keeps the later ones from counting the
    // level again.
    if (isFinish || !other.CompareTag(ENEMY_TAG)) return;
    FinishEnemy* enemy = other.GetComponentInParent<FinishEnemy>(true);
    if (!enemy) return;
    _rigHipsPuppet = enemy->HipsPuppetRigidbody();
    // Remembered so that hips lost later can be told from hips that never existed; Update passes
    // it on as the timedOut flag.
    _hasHips = _rigHipsPuppet.Get() != nullptr;
    isFinish = true;
    _timeDuration = Engine::Time::GameTime();
    Engine::Trace::Write(
        "finish",
        {{"event", "arrived"}, {"object", enemy->GetGameObject().Name()}, {"factor", _factoryCoin}});
    if (auto* analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventWin(LevelManager::Namelevel());
    Saves::LevelComplete().Add(1);
}

void FinishAltertativeLogic::Update() {
    if (!isFinish || _isFinished) return;
    const float elapsed = Engine::Time::GameTime() - _timeDuration;
    if (elapsed <= DURATION_CHECK_FINISH) return;
    Engine::Rigidbody* hips = _rigHipsPuppet.Get();
    if (!hips) {
        // No hips to watch (never had one, or destroyed meanwhile): nothing will come to rest.
        Finish(_hasHips);
        return;
    }
    const float speed = hips->Velocity().Magnitude();
    // A slow body counts as resting only after it has been seen moving, otherwise one that has not
    // started yet would end the wait.
    if (speed > REST_SPEED) _isCheck = true;
    if (speed < REST_SPEED && _isCheck)
        Finish(false);
    else if (elapsed > REST_TIMEOUT)
        Finish(true);
}

void FinishAltertativeLogic::Finish(bool timedOut) {
    _isFinished = true;
    Engine::Trace::Write("finish", {{"event", "rest"}, {"factor", _factoryCoin}, {"timedOut", timedOut}});
    if (OnFinishFX) OnFinishFX();
    GameEvents::OnFinishGame.Invoke();
    // A timer carries the delay because the object is switched off below.
    Engine::TimerOptions options;
    options.name = WIN_TIMER;
    options.scene = GetGameObject().GetScene();
    options.owner = this;
    Engine::Timers::After(
        _durationFinish, [this] { Win(); }, std::move(options));
    GetGameObject().SetActive(false);
}

void FinishAltertativeLogic::Win() {
    // Read at payout, not on arrival; without a character it stays 0 and the win is raised with 0
    // coins.
    float health = 0.0f;
    if (auto* manager = JolvoManager::GameManager::Instance())
        if (auto* player = manager->PlayerHandler()) health = player->GetWeight();
    const int coins = Coins(_factoryCoin, health);
    Engine::Trace::Write("finish",
                         {{"event", "win"}, {"factor", _factoryCoin}, {"health", health}, {"coins", coins}});
    if (GameEvents::OnGameWin.HasHandlers()) GameEvents::OnGameWin.Invoke(coins);
}
