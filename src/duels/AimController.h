#pragma once
// The aiming control of the palm duels (a scene component): a crosshair
// sweeps left and right until the first tap, then up and down until the
// second; the screen distance between the crosshair and the target ring gives
// the blow's strength, reported through OnStopAim. Sweeps run in real time and
// keep their progress and direction between aims.
//
// An aim asked for while one runs is ignored; taps in state None are ignored.
#include <memory>
#include <string>
#include <vector>

#include "core/settings/MetaConfig.h"
#include "duels/AimFightState.h"
#include "duels/ArrowState.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Timers.h"
#include "engine/ui/RectTransform.h"

class AimController : public Engine::Behaviour {
public:
    // The shot: damage (strength 0..1), impact, punchStraight, praise, praise text.
    Engine::Event<float, int, int, int, std::string> OnStopAim;

    // Set in the scene.
    std::shared_ptr<const Jolvek::MetaConfig> _metaConfig;
    Engine::Ref<Engine::RectTransform> _canvasRect;
    Engine::Ref<Engine::RectTransform> _aimTransform;
    Engine::Ref<Engine::Transform> _ringTransform;
    Engine::Ref<Engine::RectTransform> _aimPoint, _lines;
    Engine::Ref<Engine::GameObject> _textHorizontal, _textVertical;
    Engine::Vector2 _offsetPercentX, _offsetPercentY;
    float _speed = 1.0f;
    float _durationStop = 0.5f;
    float _durationStart = 2.0f;
    std::vector<std::string> _praiseTexts;
    Engine::Vector2 _distanceFight{0.0f, 50.0f};
    float _maxDamageThreshold = 1.0f;
    bool _activateOnStart = true;

    struct Shot {
        float damage = 0.0f;
        int impact = 0;
        int punchStraight = 0;
    };
    // The shot for a screen distance between the crosshair and the ring.
    Shot ShotAt(float distance) const;

    // Starts an aim (ignored while one runs).
    void OnPlayAim();
    ::AimFightState GetAimFightState() const { return _aimFightState; }
    float TimeCor() const { return _timeCor; }

    void Start() override;
    void Update() override;

private:
    void MeasureArea();
    void Tap();
    void StartSweep(bool vertical);
    void StopSweep();
    void SetAimPosition(Engine::Vector2 position);
    Engine::Vector2 AimPosition() const;
    float ScreenDistance() const;
    void SetShown(Engine::Transform* transform, bool shown);

    ::AimFightState _aimFightState = ::AimFightState::None;
    Engine::Vector2 _sizeDeltaRect;
    float _timeCor = 0.0f;
    ::ArrowState _arrowState = ::ArrowState::None;
    Engine::RoutineHandle _corArrow;
    // Hides the crosshair after a shot; a new aim stops it.
    Engine::TimerHandle _hideAim;
    [[maybe_unused]] bool _isLocked = false;  // as on the gate; the aim itself takes no lock
    Engine::Vector2 _offsetX, _offsetY;
    Engine::Vector3 _currentAim;
    float _damage = 0.0f;
    int _impact = 0;
    int _punchStraight = 0;
    int _praise = 1;
    std::string _praiseText;
    bool _initializedSize = false;
};
