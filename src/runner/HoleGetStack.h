#pragma once
// The jump into a hole that the character is too heavy to clear (state 7): it
// flies to the destination marker as it stands and stays there, held still
// without gravity, with the end action (HoleGetStuck and the camera's y
// freed) and PlayerSettings.VibrationConfigCheeseDeath; then it dies
// (DeadState loses the level after its duration).
#include "core/settings/PlayerSettings.h"
#include "runner/JumpState.h"

class HoleGetStack : public JumpState {
public:
    HoleGetStack(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                 CameraController* cameraController, const Jolvek::PlayerSettings* settings,
                 std::function<void()> startAction, std::function<void()> endAction)
        : JumpState(player, stateSwitcher, cameraController, std::move(startAction), std::move(endAction)),
          settings(settings) {}

    std::string_view Name() const override { return "HoleGetStack"; }
    void LandingEnd(float distanceZ) override;
    bool IsBiasDestination() const override { return false; }

private:
    const Jolvek::PlayerSettings* settings;
};
