/*
 * Static helpers for the turning strategies: one turns an offset into a yaw, the other narrows a
 * transform's forward vector.
 */
#include "runner/RotateBase.h"

#include <cmath>

#include "engine/math/Mathf.h"

float RotateBase::Heading(Engine::Vector3 v) {
    Engine::Vector3 n = v.Normalized();
    float yaw = std::atan2(n.x, n.z) * Engine::Mathf::Rad2Deg;
    // std::atan2 gives -180 to 180, so -90 becomes 270.
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw;
}

void RotateBase::ClampForwardX(Engine::Transform& root, float limit) {
    Engine::Vector3 forward = root.Forward();
    forward.x = Engine::Mathf::Clamp(forward.x, -limit, limit);
    root.SetForward(forward);
}
