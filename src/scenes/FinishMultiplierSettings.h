#pragma once
// The values the multiplier finish's template is built with (content:
// Scenes/FinishMultiplier). Distances are along the track from the finish's
// start; a missing or damaged file leaves these fallbacks (logged).
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Jolvo::Scenes {

struct FinishMultiplierSettings {
    float _percentSlow = 0.6f;     // the finish run's share of the finish speed
    float _runUpLength = 12.0f;    // the floor before the multiplier floors
    float _enemyZ = 7.0f;          // where the finish enemy waits
    float _detectorZ = 9.0f;       // the win detector (the character stops here)
    float _durationFinish = 1.5f;  // from the finish to the win
    // The finish enemy: its skins, rig scale, flight curves over the flight
    // input (the character's health + bonus), the arc's shape and the rise of
    // the landing point.
    std::vector<std::string> _skinsIds{"Enemy_1", "Enemy_2", "Enemy_3"};
    float _rigScaleMultiplier = 1.0f;
    Engine::AnimationCurve _animatorCurve = Engine::AnimationCurve::Linear(0.0f, 8.0f, 440.0f, 560.0f);
    Engine::AnimationCurve _animatorDurationCurve = Engine::AnimationCurve::Linear(0.0f, 1.2f, 440.0f, 3.0f);
    Engine::AnimationCurve _animatorHeightCurve = Engine::AnimationCurve::Linear(0.0f, 3.0f, 440.0f, 12.0f);
    Engine::AnimationCurve _jumpArc = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    float _heightOffset = 2.0f;
    // The enemy camera of the flight: its angles and framing distance.
    Engine::Vector3 _enemyCameraRotation{25.0f, 0.0f, 0.0f};
    float _enemyCameraDistance = 14.0f;
    // The floors: their step, label format, the floor from which multipliers
    // rise faster, the blink and the colours (two templates alternate; lit).
    Engine::Vector3 _offsetFinish{0.0f, 0.0f, 4.538228f};
    std::string _formatString = "0.0";
    int _floorOfIncrease = 75;
    float _durationBlink = 0.3f;
    float _multiplayBlink = 1.0f;
    Engine::AnimationCurve _blinkCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<Engine::Color> _floorColors{Engine::Color(0.35f, 0.55f, 0.95f),
                                            Engine::Color(0.3f, 0.45f, 0.85f)};
    Engine::Color _floorLitColor{1.0f, 0.85f, 0.2f};
    float _floorTriggerHeight = 20.0f;  // the floor's volume the enemy lights it through
    // The walls: the step per floor, their size (a chunk per cubic unit of its face) and weight.
    Engine::Vector3 _offsetPoint{0.0f, 0.0f, 4.538228f};
    Engine::Vector3 _wallSize{5.0f, 7.0f, 0.6f};
    float _wallMass = 20.0f;
    Engine::Color _colorFog{0.95f, 0.8f, 0.9f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _percentSlow);
        ENGINE_SETTINGS_FIELD(f, _runUpLength);
        ENGINE_SETTINGS_FIELD(f, _enemyZ);
        ENGINE_SETTINGS_FIELD(f, _detectorZ);
        ENGINE_SETTINGS_FIELD(f, _durationFinish);
        ENGINE_SETTINGS_FIELD(f, _skinsIds);
        ENGINE_SETTINGS_FIELD(f, _rigScaleMultiplier);
        ENGINE_SETTINGS_FIELD(f, _animatorCurve);
        ENGINE_SETTINGS_FIELD(f, _animatorDurationCurve);
        ENGINE_SETTINGS_FIELD(f, _animatorHeightCurve);
        ENGINE_SETTINGS_FIELD(f, _jumpArc);
        ENGINE_SETTINGS_FIELD(f, _heightOffset);
        ENGINE_SETTINGS_FIELD(f, _enemyCameraRotation);
        ENGINE_SETTINGS_FIELD(f, _enemyCameraDistance);
        ENGINE_SETTINGS_FIELD(f, _offsetFinish);
        ENGINE_SETTINGS_FIELD(f, _formatString);
        ENGINE_SETTINGS_FIELD(f, _floorOfIncrease);
        ENGINE_SETTINGS_FIELD(f, _durationBlink);
        ENGINE_SETTINGS_FIELD(f, _multiplayBlink);
        ENGINE_SETTINGS_FIELD(f, _blinkCurve);
        ENGINE_SETTINGS_FIELD(f, _floorColors);
        ENGINE_SETTINGS_FIELD(f, _floorLitColor);
        ENGINE_SETTINGS_FIELD(f, _floorTriggerHeight);
        ENGINE_SETTINGS_FIELD(f, _offsetPoint);
        ENGINE_SETTINGS_FIELD(f, _wallSize);
        ENGINE_SETTINGS_FIELD(f, _wallMass);
        ENGINE_SETTINGS_FIELD(f, _colorFog);
    }
};

}  // namespace Jolvo::Scenes
