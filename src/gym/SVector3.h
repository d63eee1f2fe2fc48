#pragma once
// A saved vector (a value record of the save files), converted to and from
// the engine's vector field by field.
#include "engine/math/Vector3.h"

struct SVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SVector3() = default;
    constexpr SVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    SVector3(const Engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: converts as the engine's does
    operator Engine::Vector3() const { return {x, y, z}; }          // NOLINT

    friend SVector3 operator+(SVector3 a, SVector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend SVector3 operator-(SVector3 a, SVector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend SVector3 operator-(SVector3 a) { return {-a.x, -a.y, -a.z}; }
    friend SVector3 operator*(SVector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend SVector3 operator*(float d, SVector3 a) { return a * d; }
    friend SVector3 operator/(SVector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    friend bool operator==(const SVector3&, const SVector3&) = default;

    static void Register();
};
