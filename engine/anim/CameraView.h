#pragma once
// What the main camera sees: a perspective frustum from a position and a
// rotation (the engine looks along +z). Renderers test their bounds against it.
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct CameraView {
    Vector3 position = Vector3::Zero();
    Quaternion rotation = Quaternion::Identity();
    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 9.0f / 16.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // Conservative: false only when the whole box lies outside one plane of the frustum.
    bool Intersects(const Bounds& bounds) const;
    bool Contains(const Vector3& point) const;
};

}  // namespace Engine
