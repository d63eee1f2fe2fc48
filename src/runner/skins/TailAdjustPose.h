#pragma once
// How a tail bends with the body shape: the curve from the blend-shape ratio to
// the blend factor, the flat and the curvy local pose, and the blend-shape
// weight that counts as fully curvy.
#include "engine/assets/SettingsFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

struct TailAdjustPose {
    Engine::AnimationCurve _curve;
    Engine::Vector3 _positionFlat;
    Engine::Vector3 _rotationFlat;
    Engine::Vector3 _positionCurvy;
    Engine::Vector3 _rotationCurvy;
    float _maxBlendshape = 100.0f;
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _curve);
        ENGINE_SETTINGS_FIELD(f, _positionFlat);
        ENGINE_SETTINGS_FIELD(f, _rotationFlat);
        ENGINE_SETTINGS_FIELD(f, _positionCurvy);
        ENGINE_SETTINGS_FIELD(f, _rotationCurvy);
        ENGINE_SETTINGS_FIELD(f, _maxBlendshape);
    }
};
