#pragma once
// A saved rotation (a value record of the save files), converted to and from
// the engine's rotation field by field.
#include "engine/math/Quaternion.h"

struct SQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    SQuaternion() = default;
    constexpr SQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    SQuaternion(const Engine::Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}  // NOLINT
    operator Engine::Quaternion() const { return {x, y, z, w}; }                  // NOLINT

    friend bool operator==(const SQuaternion&, const SQuaternion&) = default;

    static void Register();
};
