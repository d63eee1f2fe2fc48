#pragma once
// The gameplay panel's body-size gauge. It keeps a bounded value of its own,
// clamped to the gauge's [min, max], that follows the character's health: a
// rise heals it (it stops at max), a fall damages it (it stops at min), puts
// the default sprite back on the full-size image and stops the flame. Each
// change of its value eases the fill (0..1) and the marker (between its two
// anchored positions) there over 0.1 s from where they are; reaching max
// exactly shows the full-size sprite and plays the flame. Every change writes
// a "hud" gauge line. Disabling stops the easing and the following for good.
#include <memory>

#include "core/util/HealthSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

class PlayerHandler;

class AssGrowUI : public Engine::Behaviour {
public:
    static constexpr float DURATION_FILL = 0.1f;

    // Set in the scene.
    Engine::Ref<Engine::Image> _imageFill;
    Engine::Ref<Engine::Image> _imageAssMax;
    Engine::Ref<Engine::RectTransform> _arrowFill;
    Engine::SpritePtr _assMaxOn;
    Engine::Vector2 _anchoredPositionMin{};
    Engine::Vector2 _anchoredPositionMax{};
    Engine::Ref<Engine::Animator> _animatorFire;

    // Follows the handler's health from now on; nothing without a handler or health.
    void Setup(int min, int max, PlayerHandler* handler);

    // The gauge's own value (its health clamped to [min, max]); min before set-up.
    float Value() const;
    int Min() const { return _min; }
    int Max() const { return _max; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayerHealthChanged(float health);
    void OwnValueChanged(float value);
    void SetFill(float fill);
    void SetMarker(Engine::Vector2 position);
    Engine::Routine FillRoutine(float target);
    Engine::Routine SizeDeltaRoutine(Engine::Vector2 target);

    Engine::RoutineHandle _routineFill;
    Engine::RoutineHandle _routineSizeDelta;
    std::unique_ptr<HealthSystem> _healthSystem;
    Engine::Ref<PlayerHandler> _playerHandler;
    Engine::SpritePtr _defaultSprite;
    int _min = 0;
    int _max = 0;
    Engine::Subscriptions _subscriptions;
};
