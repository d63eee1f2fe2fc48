#pragma once
// The runner camera (a scene component of the game scene). So far only its
// set-up (it keeps the player) and the y lock the landing states release; the
// camera states come with the camera.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/PlayerHandler.h"

class CameraController : public Engine::Behaviour {
public:
    // The spawn position is not used.
    void Setup(PlayerHandler* player, Engine::Vector3 spawnPosition) {
        (void)spawnPosition;
        _player = player;
    }
    PlayerHandler* Player() const { return _player.Get(); }
    // The camera follows the character's height again.
    void NotLockYPositionCamera() { _lockY = false; }
    void LockYPositionCamera() { _lockY = true; }
    bool IsYPositionLocked() const { return _lockY; }

private:
    Engine::Ref<PlayerHandler> _player;
    bool _lockY = false;
};
