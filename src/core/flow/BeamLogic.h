#pragma once
// The gameplay panel's tilt arrow while the character walks a balance beam.
// Every frame while it has the character, the root's z angle z (0..360) and
// the beam's limit A give the arrow's z angle: z in [0, A] maps onto
// [0, 50 - offset z], any other z from [360 - A, 360] onto [310 + offset z,
// 360]; the arrow keeps the root's x and y angles. Enabled again while it
// still has the character of an earlier beam, it first levels the root.
#include "core/settings/PlayerSettings.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class PlayerHandler;

class BeamLogic : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::Transform> _rootArrow;
    Engine::Vector3 _offsetArrow{0.0f, 0.0f, -9.0f};  // only z is used
    SettingsAssetRef<Jolvek::PlayerSettings> _settings;

    void StartArrow(PlayerHandler* handler);
    PlayerHandler* Handler() const;

    void OnEnable() override;
    void Update() override;

private:
    Engine::Ref<PlayerHandler> _playerHandler;
    float _minAngle = 0.0f;
    float _maxAngle = 0.0f;
    float _minAngleArrow = 0.0f;
    float _maxAngleArrow = 0.0f;
};
