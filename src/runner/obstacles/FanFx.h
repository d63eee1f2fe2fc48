#pragma once
// The character's fan tuning (a component on the character): the side push's
// speed by health and by x position, the fan jump's arc height by health and
// arc curve, and the fan haptic. Curves and the haptic are set in the template.
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

class FanFx : public Engine::Behaviour {
public:
    const Engine::AnimationCurve& XSpeedAnimation() const { return _xSpeedAnimation; }
    void SetXSpeedAnimation(Engine::AnimationCurve v) { _xSpeedAnimation = std::move(v); }
    const Engine::AnimationCurve& ZSpeedAnimation() const { return _zSpeedAnimation; }
    void SetZSpeedAnimation(Engine::AnimationCurve v) { _zSpeedAnimation = std::move(v); }
    const Engine::AnimationCurve& XSpeedPositionAnimation() const { return _xSpeedPositionAnimation; }
    void SetXSpeedPositionAnimation(Engine::AnimationCurve v) { _xSpeedPositionAnimation = std::move(v); }
    const Engine::AnimationCurve& HeightAnimation() const { return _heightAnimation; }
    void SetHeightAnimation(Engine::AnimationCurve v) { _heightAnimation = std::move(v); }
    const Engine::AnimationCurve& DirectionFanAnimation() const { return _directionFanAnimation; }
    void SetDirectionFanAnimation(Engine::AnimationCurve v) { _directionFanAnimation = std::move(v); }
    // Null when none is set.
    VibrationConfig* VibrationConfigFan() const { return _vibrationConfigFan.Get(); }
    void SetVibrationConfigFan(Engine::AssetReference config) {
        _vibrationConfigFan.SetReference(std::move(config));
    }

private:
    Engine::AnimationCurve _xSpeedAnimation;
    Engine::AnimationCurve _zSpeedAnimation;
    Engine::AnimationCurve _xSpeedPositionAnimation;
    Engine::AnimationCurve _heightAnimation;
    Engine::AnimationCurve _directionFanAnimation;
    SettingsAssetRef<VibrationConfig> _vibrationConfigFan;
};
