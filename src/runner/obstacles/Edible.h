#pragma once
// Food, weights and viruses on the track: taking one plays its eat effect (a
// copy of the effect template above the pickup at half scale, travelling with
// the level's character, in a random colour of the gradient) and its haptic,
// and from the next frame its visible part and its own trigger are off, so it
// is taken once.
#include <string>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/assets/AssetReference.h"
#include "engine/math/Gradient.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "runner/obstacles/ISubjects.h"

class SpawnerSubject;

class Edible : public Engine::Behaviour, public ISubjects {
public:
    // The eat effect's scale on every axis.
    static constexpr float EAT_FX_SCALE = 0.5f;

    int Health() const { return _health; }
    void SetHealth(int value) { _health = value; }
    void SetGradient(Engine::Gradient gradient) { _gradient = std::move(gradient); }
    void SetOffsetYEat(float value) { offsetYEat = value; }
    void SetVibrationConfig(Engine::AssetReference config) {
        _vibrationConfig.SetReference(std::move(config));
    }
    void SetBurger(Engine::GameObject* visible) { burger = visible; }
    void SetEatFx(Engine::AssetReference effect) { eat_FX = std::move(effect); }

    int TakeSubject() override;
    ::EatType EatType() const override { return _eatType; }
    void SetEatType(::EatType value) override { _eatType = value; }

    void Start() override;

private:
    Engine::Routine Hide();

    Engine::Gradient _gradient;
    int _health = 0;
    float offsetYEat = 0.0f;
    ::EatType _eatType = ::EatType::None;
    SettingsAssetRef<VibrationConfig> _vibrationConfig;
    Engine::Ref<Engine::GameObject> burger;
    Engine::AssetReference eat_FX;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<SpawnerSubject> _spawnerSubject;
};
