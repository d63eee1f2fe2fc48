#pragma once
// A glass wall: a character lighter than `_breakingMin` plays HitFall and is
// killed (IsDeath); a heavier one plays PunchinWall and bursts the pane at its
// x (Glass_Vertical, taken from its own object on the first frame); a later
// impact while it is inside bursts it again. A segment may set `_breakingMin`.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/Glass_Vertical.h"
#include "runner/obstacles/Obstacle.h"

class WallGlassObstacle : public Obstacle {
public:
    int _breakingMin = 4;
    Engine::Ref<Engine::GameObject> _glassGO;

    Glass_Vertical* GlassVertical() const { return _glassVertical.Get(); }

    void Start() override;
    void Impact(int weight, PlayerHandler& player) override;

protected:
    void DeclareLevelFields(Engine::SettingsFields& f) override { ENGINE_SETTINGS_FIELD(f, _breakingMin); }

private:
    Engine::Ref<Glass_Vertical> _glassVertical;
};
