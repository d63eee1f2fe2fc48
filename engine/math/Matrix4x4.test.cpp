/*
 * Checks the matrix type from its memory layout up to its projections. Expected values are either
 * worked out by hand or built from quaternion and vector operations, so the matrix code is
 * compared with a separate route to the same answer. Other tests rely on identities, such as a
 * matrix times its inverse or a decomposition put back together. Matrix and Vector4 comparisons
 * use the project's approximate equality, while single floats are compared exactly or with a
 * stated tolerance.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>

namespace Engine {
namespace {

// A matrix with no special structure (not affine, not orthogonal).
Matrix4x4 General() {
    Matrix4x4 m;
    m.SetRow(0, {2, -1, 0.5f, 3});
    m.SetRow(1, {0.25f, 4, 1, -2});
    m.SetRow(2, {1, 0, 3, 0.5f});
    // A bottom row other than 0 0 0 1 keeps code that only handles affine matrices from passing.
    m.SetRow(3, {0.1f, 0.2f, -0.3f, 1});
    return m;
}

TEST(Matrix4x4Layout, StorageIsColumnMajorAndIndexedByRowColumn) {
    // Together with the offsets below, this shows there is no padding between the floats.
    static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));
    EXPECT_EQ(offsetof(Matrix4x4, m10), 1 * sizeof(float));  // the rows of a column are adjacent
    EXPECT_EQ(offsetof(Matrix4x4, m01), 4 * sizeof(float));
    EXPECT_EQ(offsetof(Matrix4x4, m23), 14 * sizeof(float));
    Matrix4x4 m = Matrix4x4::Translate({5, 6, 7});
    EXPECT_EQ(m(0, 3), 5.0f);
    EXPECT_EQ(m.m13, 6.0f);
    EXPECT_EQ(m[12], 5.0f);  // column 3 starts at 12
    EXPECT_EQ(m[14], 7.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(5, 6, 7, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 5));
    EXPECT_EQ(m.GetPosition(), Vector3(5, 6, 7));
    m.SetColumn(1, {1, 2, 3, 4});
    EXPECT_EQ(m(2, 1), 3.0f);
    m(3, 0) = 9;
    EXPECT_EQ(m.m30, 9.0f);
    // Row 4 in column 0 would be flat index 4, a valid entry, so this passes only if the row is
    // checked by itself.
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_TRUE(Matrix4x4().IsIdentity());
    EXPECT_FALSE(Matrix4x4::Zero().IsIdentity());
}

TEST(Matrix4x4Transforms, TrsScalesThenRotatesThenTranslates) {
    // Unequal factors, one of them negative, make a wrong order of scale and rotation show up.
    Vector3 position(1, 2, 3), scale(2, 0.5f, -1);
    Quaternion rotation = Quaternion::Euler(20, -35, 70);
    Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    for (Vector3 v : {Vector3(1, 0, 0), Vector3(0.3f, -4, 2), Vector3(-1, 1, 1)}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(m.MultiplyPoint3x4(v), position + rotation * Vector3::Scale(scale, v));
        // The bottom row is 0 0 0 1, so the divide is by 1 and both point methods must agree.
        EXPECT_EQ(m.MultiplyPoint(v), position + rotation * Vector3::Scale(scale, v));
        EXPECT_EQ(m.MultiplyVector(v), rotation * Vector3::Scale(scale, v));
    }
    // The rightmost factor acts first.
    EXPECT_EQ(m, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale));
    // Fixes the turning direction: +90 degrees about Y takes +Z to +X.
    EXPECT_EQ(Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)).MultiplyVector(Vector3::Forward()),
              Vector3::Right());
    // A w of 0 cancels the translation column, which is what MultiplyVector does.
    EXPECT_EQ(m * Vector4(1, 0, 0, 0), Vector4(m.MultiplyVector({1, 0, 0})));
}

TEST(Matrix4x4Algebra, InverseUndoesTheMatrix) {
    for (const Matrix4x4& m :
         {General(), Matrix4x4::TRS({4, -2, 9}, Quaternion::Euler(10, 200, -45), {3, 1, 0.5f}),
          Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000)}) {
        SCOPED_TRACE(m);
        // Both orders are tried, since a mistake in single cofactors need not show equally in
        // each.
        EXPECT_TRUE((m * m.Inverse()).IsIdentity());
        EXPECT_TRUE((m.Inverse() * m).IsIdentity());
    }
    // The zero y factor makes every term of the determinant exactly 0, so the singular exit is
    // taken.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 30, 0), {2, 2, 2});
    Vector3 p(-5, 4, 1);
    EXPECT_EQ(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
}

TEST(Matrix4x4Algebra, DeterminantAndTranspose) {
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
    // The rotation contributes 1, the translation nothing and the mirrored x a factor of -1.
    EXPECT_NEAR(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 60, 90), {-1, 1, 1}).Determinant(), -1.0f,
                1e-5f);
    Matrix4x4 block;  // rows/columns {0, 3} form [[2, 1], [1, 1]], the rest a diagonal 3, 4
    block.SetRow(0, {2, 0, 0, 1});
    block.SetRow(1, {0, 3, 0, 0});
    block.SetRow(2, {0, 0, 4, 0});
    block.SetRow(3, {1, 0, 0, 1});
    // By hand (2 * 1 - 1 * 1) * 3 * 4 = 12. In the expansion, s0 * c5 gives 6 * 4 = 24 and s4 * c1
    // takes away -3 * -4 = 12.
    EXPECT_FLOAT_EQ(block.Determinant(), 12.0f);
    Matrix4x4 g = General();
    Matrix4x4 t = g.Transpose();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) EXPECT_EQ(t(row, column), g(column, row));
    EXPECT_NEAR(t.Determinant(), g.Determinant(), 1e-4f);
    EXPECT_NEAR((g * g).Determinant(), g.Determinant() * g.Determinant(), 1e-3f);
}

TEST(Matrix4x4Decomposition, RotationAndLossyScaleRebuildTheMatrix) {
    struct Case {
        Quaternion rotation;
        Vector3 scale;
    };
    const Case cases[] = {
        {Quaternion::Identity(), {1, 1, 1}},
        {Quaternion::Euler(30, 45, 60), {2, 3, 4}},
        {Quaternion::Euler(-100, 10, 250), {0.5f, 0.5f, 0.5f}},
        {Quaternion::Euler(15, 0, 0), {-2, 1, 1}},
        {Quaternion::Euler(0, 80, 0), {1, -3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Matrix4x4 m = Matrix4x4::TRS({7, 8, 9}, c.rotation, c.scale);
        // Compares the rebuilt matrix, not the parts, because a mirrored matrix has more than one
        // valid rotation and scale pair.
        EXPECT_EQ(Matrix4x4::TRS(m.GetPosition(), m.Rotation(), m.LossyScale()), m);
        // For (1, -3, 1) the parts come back as another rotation with scale (-1, 3, 1), so only
        // unmirrored cases are compared part by part.
        if (c.scale.x > 0 && c.scale.y > 0) {
            EXPECT_EQ(m.LossyScale(), c.scale);
            EXPECT_TRUE(Quaternion::Angle(m.Rotation(), c.rotation) < 0.01f);
        }
    }
}

TEST(Matrix4x4Projection, PerspectiveMapsTheFrustumToClipSpace) {
    // At 90 degrees the focal factor is 1, leaving m11 = 1 and m00 = 0.5.
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -1}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1.0f, 1e-5f);
    EXPECT_EQ(p.MultiplyPoint({1, 1, -1}), Vector3(0.5f, 1, -1));  // aspect 2 halves x
    // A corner of the view at depth 10: x is 20 * 0.5 / 10 = 1 and y is -10 / 10 = -1.
    EXPECT_EQ(p.MultiplyPoint({20, -10, -10}), Vector3(1, -1, p.MultiplyPoint({0, 0, -10}).z));
    // The plain product does not divide, so w keeps the depth of 10.
    EXPECT_EQ(p * Vector4(0, 0, -10, 1), Vector4(0, 0, p.m22 * -10 + p.m23, 10));
}

TEST(Matrix4x4Projection, OrthoMapsTheBoxToClipSpace) {
    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
    EXPECT_EQ(o.MultiplyPoint({2, 1, -0.1f}), Vector3(1, 1, -1));
    EXPECT_EQ(o.MultiplyPoint({-2, -1, -10}), Vector3(-1, -1, 1));
    // -5.05 is midway between the near plane at -0.1 and the far plane at -10.
    EXPECT_EQ(o.MultiplyPoint({0, 0, -5.05f}), Vector3(0, 0, 0));
}

TEST(Matrix4x4Placement, LookAtPlacesAnObjectFacingTheTarget) {
    Vector3 from(1, 2, 3), to(4, 2, 3);
    Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::Up());
    EXPECT_EQ(m.GetPosition(), from);
    EXPECT_EQ(m.MultiplyVector(Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(m.MultiplyVector(Vector3::Up()), Vector3::Up());
    // The target is 3 units away, so the local point 3 along +Z must land on it.
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3::Forward() * 3.0f), to);
}

}  // namespace
}  // namespace Engine
