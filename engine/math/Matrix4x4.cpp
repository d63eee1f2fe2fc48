/*
 * Builds transform and projection matrices, reads rotation and scale back out of them, and applies
 * them to points and directions. Indexed access goes through the ELEMENTS table with a bounds
 * check, and rows, columns, products, equality, transpose and text output are built on that
 * access. The builders, Inverse, Determinant and the Multiply methods work on the named fields
 * directly. Builders that start from a default matrix rely on it being the identity and write only
 * the fields that differ.
 */
#include "engine/math/Matrix4x4.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

// The fields in storage (column-major) order.
constexpr float Matrix4x4::*ELEMENTS[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

// count is exclusive: with 4, indices 0 to 3 pass while -1 and 4 throw.
void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw std::out_of_range("Matrix4x4 index out of range");
}

}  // namespace

// Multiplying each rotation column by its own scale factor equals Rotate * Scale without a full
// product. The factors go on columns, not rows, because scale must act before the rotation.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = Rotate(rotation);
    m.m00 *= scale.x, m.m10 *= scale.x, m.m20 *= scale.x;
    m.m01 *= scale.y, m.m11 *= scale.y, m.m21 *= scale.y;
    m.m02 *= scale.z, m.m12 *= scale.z, m.m22 *= scale.z;
    // Written after the scaling, so the position is not scaled. The bottom row is still 0 0 0 1
    // from Rotate.
    m.m03 = position.x, m.m13 = position.y, m.m23 = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector) {
    Matrix4x4 m;
    m.m03 = vector.x, m.m13 = vector.y, m.m23 = vector.z;
    return m;
}

// Expects a unit quaternion, as nothing is normalised here. For a 90 degree turn about Y, y and w
// are both about 0.7071, so yy and wy are 1; m00 and m22 become 0, m02 is 1 and m20 is -1, which
// takes +Z to +X.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float xx = q.x * q.x * 2.0f, yy = q.y * q.y * 2.0f, zz = q.z * q.z * 2.0f;
    float xy = q.x * q.y * 2.0f, xz = q.x * q.z * 2.0f, yz = q.y * q.z * 2.0f;
    float wx = q.w * q.x * 2.0f, wy = q.w * q.y * 2.0f, wz = q.w * q.z * 2.0f;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz), m.m01 = xy - wz, m.m02 = xz + wy;
    m.m10 = xy + wz, m.m11 = 1.0f - (xx + zz), m.m12 = yz - wx;
    m.m20 = xz - wy, m.m21 = yz + wx, m.m22 = 1.0f - (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 vector) {
    Matrix4x4 m;
    m.m00 = vector.x, m.m11 = vector.y, m.m22 = vector.z;
    return m;
}

// The angle must not be 0, aspect must not be 0 and zNear must differ from zFar, as each ends up
// in a division. With near 1 and far 100, m22 is -101/99 and m23 is -200/99: z = -1 gives -1 with
// w 1, and z = -100 gives 100 with w 100, so 1 after the divide.
Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    float focal = 1.0f / Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    // Starting from the identity would leave m33 at 1 and add 1 to every w.
    Matrix4x4 m = Zero();
    m.m00 = focal / aspect;
    m.m11 = focal;
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Makes w equal to -z, the distance in front of the eye, which the later divide uses to shrink
    // far points.
    m.m32 = -1.0f;
    return m;
}

// Each axis is scaled to a width of 2 and then shifted to centre on 0. With left 0 and right 4,
// m00 is 0.5 and m03 is -1, so x = 0 gives -1 and x = 4 gives 1. The two bounds of an axis must
// differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

// The indices are checked one by one because (4, 0) would otherwise reach entry 4, which is m01.
// For (2, 1) the entry is 2 + 4 * 1 = 6, m21.
float& Matrix4x4::operator()(int row, int column) {
    CheckIndex(row, 4);
    CheckIndex(column, 4);
    return this->*ELEMENTS[row + 4 * column];
}

// Casting const away is sound here because the other overload only forms a reference, and the
// value is copied out of it.
float Matrix4x4::operator()(int row, int column) const {
    return const_cast<Matrix4x4&>(*this)(row, column);
}

float& Matrix4x4::operator[](int index) {
    CheckIndex(index, 16);
    return this->*ELEMENTS[index];
}

float Matrix4x4::operator[](int index) const {
    return const_cast<Matrix4x4&>(*this)[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    const Matrix4x4& m = *this;
    return {m(0, index), m(1, index), m(2, index), m(3, index)};
}

// A bad index throws on the first element, before anything has been written.
void Matrix4x4::SetColumn(int index, Vector4 column) {
    Matrix4x4& m = *this;
    m(0, index) = column.x, m(1, index) = column.y, m(2, index) = column.z, m(3, index) = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    const Matrix4x4& m = *this;
    return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    Matrix4x4& m = *this;
    m(index, 0) = row.x, m(index, 1) = row.y, m(index, 2) = row.z, m(index, 3) = row.w;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion through the 2x2 minors of the top and bottom row pairs.
    float s0 = m00 * m11 - m10 * m01;
    // The s minors take rows 0 and 1, the c minors rows 2 and 3. Numbers 0 to 5 stand for the
    // column pairs 01, 02, 03, 12, 13 and 23, so s and c numbers that add up to 5 cover all four
    // columns.
    float s1 = m00 * m12 - m10 * m02;
    float s2 = m00 * m13 - m10 * m03;
    float s3 = m01 * m12 - m11 * m02;
    float s4 = m01 * m13 - m11 * m03;
    float s5 = m02 * m13 - m12 * m03;
    float c5 = m22 * m33 - m32 * m23;
    float c4 = m21 * m33 - m31 * m23;
    float c3 = m21 * m32 - m31 * m22;
    float c2 = m20 * m33 - m30 * m23;
    float c1 = m20 * m32 - m30 * m22;
    float c0 = m20 * m31 - m30 * m21;
    float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero leaves here; a tiny determinant goes on to the division.
    if (determinant == 0.0f) return Zero();
    float k = 1.0f / determinant;
    Matrix4x4 r;
    // Each entry is a signed 3x3 cofactor, already transposed, times k. Result columns 0 and 1 use
    // the c minors, columns 2 and 3 the s minors.
    r.m00 = (m11 * c5 - m12 * c4 + m13 * c3) * k;
    r.m01 = (-m01 * c5 + m02 * c4 - m03 * c3) * k;
    r.m02 = (m31 * s5 - m32 * s4 + m33 * s3) * k;
    r.m03 = (-m21 * s5 + m22 * s4 - m23 * s3) * k;
    r.m10 = (-m10 * c5 + m12 * c2 - m13 * c1) * k;
    r.m11 = (m00 * c5 - m02 * c2 + m03 * c1) * k;
    r.m12 = (-m30 * s5 + m32 * s2 - m33 * s1) * k;
    r.m13 = (m20 * s5 - m22 * s2 + m23 * s1) * k;
    r.m20 = (m10 * c4 - m11 * c2 + m13 * c0) * k;
    r.m21 = (-m00 * c4 + m01 * c2 - m03 * c0) * k;
    r.m22 = (m30 * s4 - m31 * s2 + m33 * s0) * k;
    r.m23 = (-m20 * s4 + m21 * s2 - m23 * s0) * k;
    r.m30 = (-m10 * c3 + m11 * c1 - m12 * c0) * k;
    r.m31 = (m00 * c3 - m01 * c1 + m02 * c0) * k;
    r.m32 = (-m30 * s3 + m31 * s1 - m32 * s0) * k;
    r.m33 = (m20 * s3 - m21 * s1 + m22 * s0) * k;
    return r;
}

// The constructor takes columns, so handing it the rows swaps the two.
Matrix4x4 Matrix4x4::Transpose() const {
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

// Inverse repeats this expansion, so signs and pairings must agree in both. Scale(2, 3, 4) gives
// s0 = 6 and c5 = 4, hence 24.
float Matrix4x4::Determinant() const {
    float s0 = m00 * m11 - m10 * m01;
    float s1 = m00 * m12 - m10 * m02;
    float s2 = m00 * m13 - m10 * m03;
    float s3 = m01 * m12 - m11 * m02;
    float s4 = m01 * m13 - m11 * m03;
    float s5 = m02 * m13 - m12 * m03;
    float c5 = m22 * m33 - m32 * m23;
    float c4 = m21 * m33 - m31 * m23;
    float c3 = m21 * m32 - m31 * m22;
    float c2 = m20 * m33 - m30 * m23;
    float c1 = m20 * m32 - m30 * m22;
    float c0 = m20 * m31 - m30 * m21;
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

bool Matrix4x4::IsIdentity() const {
    return *this == Identity();
}

Quaternion Matrix4x4::Rotation() const {
    Vector3 x(m00, m10, m20), y(m01, m11, m21), z(m02, m12, m22);
    // A negative triple product means the axes are mirrored, which no rotation can express.
    // Flipping x matches the sign that LossyScale puts on x.
    if (Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f) x = -x;
    // Gram-Schmidt: keep x, square y against it, and derive z (left-handed: z = x cross y).
    x.Normalize();
    // x must already be unit length for this to remove exactly the part of y along it.
    y = (y - x * Vector3::Dot(x, y)).Normalized();
    if (x == Vector3::Zero() || y == Vector3::Zero()) return Quaternion::Identity();
    return Quaternion::FromAxes(x, y, Vector3::Cross(x, y));
}

// The sign goes on x whichever axis was mirrored: a scale of (1, -3, 1) reads back as (-1, 3, 1),
// and two negative factors cancel out.
Vector3 Matrix4x4::LossyScale() const {
    Vector3 x(m00, m10, m20), y(m01, m11, m21), z(m02, m12, m22);
    float sign = Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f ? -1.0f : 1.0f;
    return {x.Magnitude() * sign, y.Magnitude(), z.Magnitude()};
}

// For an affine matrix w is 1 and the divide changes nothing. Where w is 0, as for a point at z =
// 0 under Perspective, the result is not finite.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    float k = 1.0f / w;
    return {(m00 * p.x + m01 * p.y + m02 * p.z + m03) * k, (m10 * p.x + m11 * p.y + m12 * p.z + m13) * k,
            (m20 * p.x + m21 * p.y + m22 * p.z + m23) * k};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

std::string Matrix4x4::ToString() const {
    std::string text;
    char buffer[96];
    for (int row = 0; row < 4; ++row) {
        Vector4 r = GetRow(row);
        std::snprintf(buffer, sizeof buffer, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>(r.x),
                      static_cast<double>(r.y), static_cast<double>(r.z), static_cast<double>(r.w));
        text += buffer;
    }
    return text;
}

// b acts first on a vector. Results go into a separate matrix, so a and b may be the same object.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        Vector4 ar = a.GetRow(row);
        for (int column = 0; column < 4; ++column) r(row, column) = Vector4::Dot(ar, b.GetColumn(column));
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {Vector4::Dot(m.GetRow(0), v), Vector4::Dot(m.GetRow(1), v), Vector4::Dot(m.GetRow(2), v),
            Vector4::Dot(m.GetRow(3), v)};
}

// The tolerance of Vector4 lets IsIdentity accept the rounding left by m * m.Inverse().
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column)
        if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
    return true;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    return os << m.ToString();
}

}  // namespace Engine
