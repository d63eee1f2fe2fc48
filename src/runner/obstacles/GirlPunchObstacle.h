#pragma once
// The punching rival: it strafes across the track (its parent's scenery
// command starts the strafe mover among its parents), runs toward
// `_endPosition` once ActivetedObstacle has woken it, turns to the character it
// punched until the angle grows too wide, and punches on every contact: the
// character is knocked back (never killed), strafing pauses and resumes
// DURATION_ANIM seconds later on a one-shot timer in the rival's scene.
#include <memory>

#include "core/settings/ObstacleGirlsSettings.h"
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "effects/SendGameCommand.h"
#include "effects/SimpleAnimation.h"
#include "effects/SimpleTransformer.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/SurfaceSlider.h"
#include "runner/obstacles/IEnemy.h"

class GirlPunchObstacle : public Engine::Behaviour, public IEnemy {
public:
    // Strafing resumes this long after a punch.
    static constexpr float DURATION_ANIM = 1.5f;
    // Closer than this to the end position the run stops.
    static constexpr float END_DISTANCE = 0.13f;
    // Turning speeds toward the character and back toward the track's start.
    static constexpr float TURN_TO_PLAYER = 10.0f;
    static constexpr float TURN_BACK = 2.0f;
    // Wider than this (x of the forward) the rival stops turning to the character.
    static constexpr float MAX_TURN_X = 0.65f;
    // A contact this far to the side (|d.x| / |d|) knocks the character straight back.
    static constexpr float SIDE_CONTACT = 0.4f;

    std::shared_ptr<EnemyFightByPlayer> Impact(PlayerHandler& player) override;
    // Starts the run toward the end position.
    void ActivateGirl();
    // The character the rival turns to.
    void SetPlayer(PlayerHandler* player);

    void SetSpeedForward(float speed) { _speedForward = speed; }
    void SetObstacleGirlsSettings(Engine::AssetReference settings) {
        _obstacleGirlsSettings.SetReference(std::move(settings));
    }
    void SetEndPosition(Engine::Transform* end) { _endPosition = end; }
    void SetVibrationConfigPunch(Engine::AssetReference config) {
        _vibrationConfigPunch.SetReference(std::move(config));
    }
    bool IsIdle() const { return _isIdle; }
    bool IsNotRun() const { return _isNotRun; }
    PlayerHandler* Player() const { return _playerHandler.Get(); }

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Turn(float dt);
    void Run(float dt);

    [[maybe_unused]] int _breakingMin = 11;  // not read
    float _speedForward = 12.0f;
    SettingsAssetRef<Jolvek::ObstacleGirlsSettings> _obstacleGirlsSettings;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _endPosition;
    SettingsAssetRef<VibrationConfig> _vibrationConfigPunch;
    Engine::Ref<SendGameCommand> _sendGameCommand;
    Engine::Ref<SimpleTransformer> _simpleTransformer;
    Engine::Ref<SimpleAnimation> _simpleAnimation;
    Engine::Ref<SurfaceSlider> _surfaceSlider;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<PlayerHandler> _playerHandler;
    bool _isIdle = false;
    bool _isNotRun = false;
    bool _started = false;
};
