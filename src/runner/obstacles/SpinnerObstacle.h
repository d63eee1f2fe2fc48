#pragma once
// A spinner: a character lighter than `_breakingMin` (21) feels its haptic and
// is knocked back away from its side, at most once per `_punchDuration`; a
// heavier one breaks it and it switches off.
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/assets/AssetReference.h"
#include "runner/obstacles/KnockBackObstacle.h"

class SpinnerObstacle : public KnockBackObstacle {
public:
    SpinnerObstacle() : KnockBackObstacle(21) {}
    void SetVibration(Engine::AssetReference config) { _vibroSPinnerPunch.SetReference(std::move(config)); }
    void Impact(int weight, PlayerHandler& player) override;

private:
    SettingsAssetRef<VibrationConfig> _vibroSPinnerPunch;
};
