#pragma once
// The base of the obstacles that knock a character lighter than their
// threshold back (cheese hole, spinner, iron wall) and give way to a heavier
// one: after a knock-back it cools down for `_punchDuration` seconds (cleared
// in the first frame past that time), during which contacts do nothing; a
// character that outweighs it switches its object off for good.
#include "engine/math/Vector3.h"
#include "runner/obstacles/Obstacle.h"

class PlayerHandler;

class KnockBackObstacle : public Obstacle {
public:
    // Forward along the track, and back.
    static constexpr Engine::Vector3 FORWARD{0.0f, 0.0f, 1.0f};
    static constexpr Engine::Vector3 BACK{0.0f, 0.0f, -1.0f};

    // The knock-back away from the obstacle's side: back when the character is
    // level with or beyond the obstacle, forward when it is before it or at
    // the obstacle's very position.
    static Engine::Vector3 AwayFromSide(Engine::Vector3 obstacle, Engine::Vector3 character);

    int BreakingMin() const { return _breakingMin; }
    void SetBreakingMin(int value) { _breakingMin = value; }
    float PunchDuration() const { return _punchDuration; }
    void SetPunchDuration(float value) { _punchDuration = value; }
    bool IsPunch() const { return _isPunch; }

    void Update() override;

protected:
    explicit KnockBackObstacle(int breakingMin) : _breakingMin(breakingMin) {}
    void DeclareLevelFields(Engine::SettingsFields& f) override;
    // Starts the cool-down and knocks the character back in `direction`.
    void KnockBack(PlayerHandler& player, Engine::Vector3 direction);
    // The character outweighs it: its object switches off.
    void GiveWay();

    int _breakingMin;
    float _punchDuration = 1.0f;
    bool _isPunch = false;
    float _timdePunch = 0.0f;
};
