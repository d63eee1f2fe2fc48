#pragma once
// What a virtual camera computes each update: the raw pose (which the camera
// keeps from update to update, so damping works on it), corrections laid on
// top by extensions (not kept), and the lens.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class CameraState {
public:
    Vector3 RawPosition() const { return _rawPosition; }
    void SetRawPosition(Vector3 p) { _rawPosition = p; }
    Quaternion RawOrientation() const { return _rawOrientation; }
    void SetRawOrientation(Quaternion q) { _rawOrientation = q; }
    Vector3 PositionCorrection() const { return _positionCorrection; }
    void SetPositionCorrection(Vector3 p) { _positionCorrection = p; }
    Quaternion OrientationCorrection() const { return _orientationCorrection; }
    void SetOrientationCorrection(Quaternion q) { _orientationCorrection = q; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    Vector3 ReferenceUp() const { return _referenceUp; }
    void SetReferenceUp(Vector3 up) { _referenceUp = up; }

    Vector3 FinalPosition() const { return _rawPosition + _positionCorrection; }
    Quaternion FinalOrientation() const { return _rawOrientation * _orientationCorrection; }

    // Position and field of view blend linearly, orientation spherically; t in [0, 1].
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);

private:
    Vector3 _rawPosition{};
    Quaternion _rawOrientation{};
    Vector3 _positionCorrection{};
    Quaternion _orientationCorrection{};
    float _fieldOfView = 60.0f;
    Vector3 _referenceUp = Vector3::Up();
};

}  // namespace Engine
