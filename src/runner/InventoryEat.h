#pragma once
// Counts the runner character's burgers and broccoli for the level's report.
#include "engine/scene/Behaviour.h"
#include "runner/obstacles/ISubjects.h"

class InventoryEat : public Engine::Behaviour {
public:
    // A Burger adds one burger, a Broccole one broccoli; other kinds are not counted.
    void AddToInventoryEat(const ISubjects& subject) {
        if (subject.EatType() == ::EatType::Burger) ++_countBurger;
        if (subject.EatType() == ::EatType::Broccole) ++_countBrocoli;
    }
    int CountBurger() const { return _countBurger; }
    int CountBrocoli() const { return _countBrocoli; }

private:
    int _countBurger = 0;
    int _countBrocoli = 0;
};
