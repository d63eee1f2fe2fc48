#pragma once
// The slide marker: an inert obstacle the character only records as its last
// obstacle. `_breakMin` is level data that nothing reads.
#include "runner/obstacles/Obstacle.h"

class SlideObstacle : public Obstacle {
public:
    void Impact(int, PlayerHandler&) override { SetContactResult(ContactResult::Passed); }

protected:
    void DeclareLevelFields(Engine::SettingsFields& f) override { ENGINE_SETTINGS_FIELD(f, _breakMin); }

private:
    int _breakMin = 0;
};
