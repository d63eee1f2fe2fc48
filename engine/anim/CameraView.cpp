/*
 * Tests points and boxes against the six planes of a perspective camera. World positions are moved
 * into camera space, turned into six signed values by Sides and compared with zero.
 */
#include "engine/anim/CameraView.h"

#include <array>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {
// Holds what depends on the view alone, so a box test works it out once for eight corners. With 60
// degrees and an aspect of 9/16, ty is about 0.577 and tx about 0.325.
struct Frustum {
    Quaternion inverse;
    float tx, ty;
    explicit Frustum(const CameraView& v)
        : inverse(Quaternion::Inverse(v.rotation)),
          tx(0.0f),
          ty(Mathf::Tan(v.fieldOfView * 0.5f * Mathf::Deg2Rad)) {
        tx = ty * v.aspect;
    }
};

// Signed distances to the six planes (inside when all are >= 0).
std::array<float, 6> Sides(const CameraView& v, const Frustum& f, const Vector3& world) {
    Vector3 p = f.inverse * (world - v.position);
    return {p.z - v.nearClipPlane, v.farClipPlane - p.z, p.z * f.tx - p.x,
            p.z * f.tx + p.x,      p.z * f.ty - p.y,     p.z * f.ty + p.y};
}
}  // namespace

bool CameraView::Contains(const Vector3& point) const {
    for (float s : Sides(*this, Frustum(*this), point))
        if (s < 0.0f) return false;
    return true;
}

bool CameraView::Intersects(const Bounds& bounds) const {
    // A plane's flag survives only if no corner is inside it. A box past a frustum edge, but not
    // wholly beyond one plane, still counts as intersecting.
    std::array<bool, 6> allOutside;
    allOutside.fill(true);
    Frustum frustum(*this);
    Vector3 mn = bounds.Min(), mx = bounds.Max();
    for (int i = 0; i < 8; ++i) {
        Vector3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
        auto sides = Sides(*this, frustum, corner);
        for (size_t k = 0; k < 6; ++k)
            if (sides[k] >= 0.0f) allOutside[k] = false;
    }
    for (bool out : allOutside)
        if (out) return false;
    return true;
}

}  // namespace Engine
