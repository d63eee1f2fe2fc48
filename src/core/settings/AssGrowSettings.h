/*
 * Holds the curves, durations and limits that turn a health value into body sizes. SizeAt and
 * SizeThinAt read the curves directly, and the clamp and length methods work on top of those
 * sizes. The fields are filled through DeclareFields.
 */
#pragma once
// Body size by health, one per skin.
#include <string>
#include <vector>

#include "core/settings/BlendShapeMode.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Jolvek {

struct AssGrowSettings {
    Engine::AnimationCurve _scaleCurveDynamicGrow{};
    Engine::AnimationCurve _scaleCurveDynamicThin{};
    Engine::AnimationCurve _scaleCurveFinishDynamicGrow{};
    // Besides the current health, this curve is read at two fixed points: its value at -3 is the
    // floor in ClampMinSize and its value at 30 is the full size in AssLengthAt. Editing the curve
    // there shifts those results for every health.
    Engine::AnimationCurve _assSizeAtHealth{};
    float _durationCorutineGrowUp = 0.2f;
    float _durationCorutineGrowDown = 0.2f;
    bool _controlAssRotation = false;
    // x is the length at size ratio 0 and y the length at ratio 1 and above. x may be the larger
    // one, in which case the length shrinks as the size grows.
    Engine::Vector2 _assLengthJolvo{};
    ::BlendShapeMode _blendShapeMode = ::BlendShapeMode::Shape0;
    Engine::AnimationCurve _thinSizeAtHealth{};
    // x is the lower limit and y the upper. Keep x no greater than y, as ClampThinSize doesn't
    // swap them.
    Engine::Vector2 _thinSizeClamp{};

    const Engine::AnimationCurve& ScaleCurveDynamicGrow() const { return _scaleCurveDynamicGrow; }
    const Engine::AnimationCurve& ScaleCurveDynamicThin() const { return _scaleCurveDynamicThin; }
    const Engine::AnimationCurve& ScaleCurveFinishDynamicGrow() const { return _scaleCurveFinishDynamicGrow; }
    float DurationCorutineGrowUp() const { return _durationCorutineGrowUp; }
    float DurationCorutineGrowDown() const { return _durationCorutineGrowDown; }
    bool ControlAssRotation() const { return _controlAssRotation; }
    ::BlendShapeMode BlendShapeMode() const { return _blendShapeMode; }

    // The curve's value is returned unlimited; a caller that needs the floor passes it through
    // ClampMinSize.
    float SizeAt(float health) const { return _assSizeAtHealth.Evaluate(health); }
    // Likewise unlimited until it goes through ClampThinSize.
    float SizeThinAt(float health) const { return _thinSizeAtHealth.Evaluate(health); }
    float ClampThinSize(float size) const;
    float ClampMinSize(float size) const;
    // The body length between the two ends of _assLengthJolvo, by size relative to health 30;
    // the lower end when the size at 30 is 0.
    float AssLengthAt(float health) const;

    // A field added above must be listed here too, or the settings code won't know it.
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _scaleCurveDynamicGrow);
        ENGINE_SETTINGS_FIELD(f, _scaleCurveDynamicThin);
        ENGINE_SETTINGS_FIELD(f, _scaleCurveFinishDynamicGrow);
        ENGINE_SETTINGS_FIELD(f, _assSizeAtHealth);
        ENGINE_SETTINGS_FIELD(f, _durationCorutineGrowUp);
        ENGINE_SETTINGS_FIELD(f, _durationCorutineGrowDown);
        ENGINE_SETTINGS_FIELD(f, _controlAssRotation);
        ENGINE_SETTINGS_FIELD(f, _assLengthJolvo);
        ENGINE_SETTINGS_FIELD(f, _blendShapeMode);
        ENGINE_SETTINGS_FIELD(f, _thinSizeAtHealth);
        ENGINE_SETTINGS_FIELD(f, _thinSizeClamp);
    }
};

}  // namespace Jolvek
