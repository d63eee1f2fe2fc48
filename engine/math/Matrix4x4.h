#pragma once
// A 4x4 matrix for transforms and projections, acting on column vectors
// (M * v; the translation sits in the last column).
//
// - Field mRC is row R, column C; the fields are stored column by column, so
//   the sixteen floats can be handed as they are to a column-major graphics API.
// - A default-constructed matrix is the identity.
// - Equality is approximate, column by column (like Vector4).
// - Perspective and Ortho use the OpenGL clip convention: view space looks
//   down -Z and depth maps to [-1, 1].
#include <iosfwd>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    float m00 = 1.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;  // column 0
    float m01 = 0.0f, m11 = 1.0f, m21 = 0.0f, m31 = 0.0f;  // column 1
    float m02 = 0.0f, m12 = 0.0f, m22 = 1.0f, m32 = 0.0f;  // column 2
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 1.0f;  // column 3

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x),
          m10(column0.y),
          m20(column0.z),
          m30(column0.w),
          m01(column1.x),
          m11(column1.y),
          m21(column1.z),
          m31(column1.w),
          m02(column2.x),
          m12(column2.y),
          m22(column2.z),
          m32(column2.w),
          m03(column3.x),
          m13(column3.y),
          m23(column3.z),
          m33(column3.w) {}

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero() {
        return {Vector4::Zero(), Vector4::Zero(), Vector4::Zero(), Vector4::Zero()};
    }

    // Scale, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 vector);
    // fieldOfView is the vertical angle in degrees; aspect is width / height.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The transform of an object at from whose +Z faces to, with +Y towards up
    // (a placement matrix, not a view matrix; invert it for that).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    // Row and column in 0..3; outside that throws std::out_of_range.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Column-major index 0..15 (index = row + 4 * column).
    float& operator[](int index);
    float operator[](int index) const;

    Vector4 GetColumn(int index) const;
    void SetColumn(int index, Vector4 column);
    Vector4 GetRow(int index) const;
    void SetRow(int index, Vector4 row);
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    // The inverse; Zero() for a singular matrix.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;
    bool IsIdentity() const;

    // The rotation part of a translate-rotate-scale matrix. A mirroring matrix
    // gives the rotation that LossyScale() completes with a negative x scale.
    Quaternion Rotation() const;
    // The lengths of the first three columns; x is negative for a mirroring matrix.
    Vector3 LossyScale() const;

    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform (the bottom row is taken as 0 0 0 1).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Direction: rotation and scale only, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    // Four rows of four numbers with 5 decimals, tab separated.
    std::string ToString() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace Engine
