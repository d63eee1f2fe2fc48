#pragma once
// The multiplier finish's win detector (a trigger volume just past the finish
// enemy). The character entering it is its IFinish contact: GameEvents.OnFinishGame.
// The finish enemy's body entering it counts the win at once (the win is
// reported, Saves.LevelComplete + 1); from DURATION_CHECK_FINISH seconds
// later, once the enemy's hips body has moved faster than REST_SPEED and then
// come to rest below it, the last floor lit blinks, GameEvents.OnFinishGame is
// raised, the detector switches its own object off and, _durationFinish
// seconds later, GameEvents.OnGameWin(trunc(coin factor x |trunc(health)|)).
//
// Only colliders tagged "Enemy" that belong to a finish enemy count. An enemy
// whose hips body is missing finishes at the first test; one that never moves
// (or never rests) finishes REST_TIMEOUT seconds after arriving.
#include <functional>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/IFinish.h"

class FinishAltertativeLogic : public Engine::Behaviour, public IFinish {
public:
    static constexpr float DURATION_CHECK_FINISH = 0.7f;
    static constexpr float REST_SPEED = 0.1f;
    static constexpr float REST_TIMEOUT = 6.0f;
    static constexpr const char* ENEMY_TAG = "Enemy";
    static constexpr const char* WIN_TIMER = "FinishAltertativeLogic.Win";

    // The coins of a win: trunc(factor x |trunc(health)|).
    static int Coins(float factor, float health);

    // The coin factor becomes the larger of itself and `factor`.
    void SetFactory(float factor);
    float FactoryCoin() const { return _factoryCoin; }
    bool IsFinish() const { return isFinish; }
    float DurationFinish() const { return _durationFinish; }
    void SetDurationFinish(float seconds) { _durationFinish = seconds; }

    // The blink of the last floor lit.
    std::function<void()> OnFinishFX;

    void OnFinishGame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void Update() override;

private:
    void Finish(bool timedOut);
    void Win();

    float _durationFinish = 1.5f;
    bool isFinish = false;
    bool _isFinished = false;  // the rest test has ended
    float _factoryCoin = 1.0f;
    Engine::Ref<Engine::Rigidbody> _rigHipsPuppet;
    bool _hasHips = false;
    bool _isCheck = false;
    float _timeDuration = 0.0f;
};
