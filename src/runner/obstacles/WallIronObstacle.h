#pragma once
// An iron wall: a character lighter than `_breakingMin` (11) feels its haptic,
// sees the hit effect (GameAssets.HitWall at the character's x, offset by
// `_offsetFx` from the wall) and is knocked back away from its side, at most
// once per `_punchDuration`; with `_isDeactive` set only `_countBreak` times,
// after which it ignores the character. A heavier character breaks it and it
// switches off.
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/assets/AssetReference.h"
#include "engine/math/Vector3.h"
#include "runner/obstacles/KnockBackObstacle.h"

class WallIronObstacle : public KnockBackObstacle {
public:
    WallIronObstacle() : KnockBackObstacle(11) {}
    void SetVibration(Engine::AssetReference config) {
        _vibrationConfigPunch.SetReference(std::move(config));
    }
    void SetLimited(bool isDeactive, int countBreak) {
        _isDeactive = isDeactive;
        _countBreak = countBreak;
    }
    int CountBreak() const { return _countBreak; }
    void Impact(int weight, PlayerHandler& player) override;

protected:
    void DeclareLevelFields(Engine::SettingsFields& f) override;

private:
    Engine::Vector3 _offsetFx{0.0f, 1.6f, -1.0f};
    bool _isDeactive = false;
    int _countBreak = 0;
    SettingsAssetRef<VibrationConfig> _vibrationConfigPunch;
};
