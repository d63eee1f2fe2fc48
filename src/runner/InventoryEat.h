#pragma once
// Counts the runner character's burgers and broccoli, and reports them when the
// level is won (a win or a gate win) on the first ten levels (LevelComplete 9
// or less), through the analytics catalogue when it exists.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "runner/obstacles/ISubjects.h"

class InventoryEat : public Engine::Behaviour {
public:
    // A Burger adds one burger, a Broccole one broccoli; other kinds (the big ones too) are not counted.
    void AddToInventoryEat(const ISubjects& subject) {
        if (subject.EatType() == ::EatType::Burger) ++_countBurger;
        if (subject.EatType() == ::EatType::Broccole) ++_countBrocoli;
    }
    int CountBurger() const { return _countBurger; }
    int CountBrocoli() const { return _countBrocoli; }

    void Start() override;
    void OnDestroy() override;

private:
    void Report();

    int _countBurger = 0;
    int _countBrocoli = 0;
    Engine::Subscriptions _subscriptions;
};
