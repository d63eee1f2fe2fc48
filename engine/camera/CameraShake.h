#pragma once
// Shakes a camera: for `duration` seconds of game time, after every other
// LateUpdate (the brain's included), the camera's object is moved by a fresh
// random offset of at most `intensity` in each direction; the offset is taken
// away again before the next frame's input, so game code in Update always
// sees the unshaken camera. A new shake replaces a running one.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Camera;

class CameraShake : public Behaviour {
public:
    static constexpr int EXECUTION_ORDER = 30000;

    // Shakes the main camera (nothing without one); returns the shake component.
    static CameraShake* ShakeMain(float intensity, float duration);
    // Shakes the given camera's object.
    static CameraShake& Shake(Camera& camera, float intensity, float duration);

    // Takes every shake's offset away (the frame loop calls it before input).
    static void RemoveAllOffsets();

    void Begin(float intensity, float duration);
    bool IsShaking() const { return _remaining > 0.0f; }
    float Intensity() const { return _intensity; }
    Vector3 AppliedOffset() const { return _applied; }

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Remove();

    float _intensity = 0.0f;
    float _remaining = 0.0f;
    Vector3 _applied{};
};

}  // namespace Engine
