/*
 * Builds the unit meshes of the simple shapes and stretches their vertices to a wanted size. A
 * caller takes the shared mesh for a type, then passes each vertex through Place with that same
 * type, because a capsule borrows the sphere's mesh and differs only in that step. The triangles
 * are not wound in one consistent direction, so whoever draws them has to work out the outward
 * side.
 */
#include "engine/render/PrimitiveGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::Render {
namespace {
constexpr int SEGMENTS = 16;
constexpr int HALF_RINGS = 4;

// The corners must come in order around the rim, since the quad is cut along the line from a to c.
void Quad(PrimitiveGeometry& g, int a, int b, int c, int d) {
    g.triangles.push_back({uint16_t(a), uint16_t(b), uint16_t(c)});
    g.triangles.push_back({uint16_t(a), uint16_t(c), uint16_t(d)});
}

PrimitiveGeometry Box() {
    PrimitiveGeometry g;
    // Bit 0 of the index picks the x side, bit 1 the y side and bit 2 the z side: vertex 5 (binary
    // 101) is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        g.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 0.0f});
    Quad(g, 0, 1, 3, 2);
    Quad(g, 4, 5, 7, 6);
    Quad(g, 0, 1, 5, 4);
    Quad(g, 2, 3, 7, 6);
    Quad(g, 0, 2, 6, 4);
    Quad(g, 1, 3, 7, 5);
    return g;
}

PrimitiveGeometry Plane() {
    PrimitiveGeometry g;
    for (int i = 0; i < 4; ++i)
        g.vertices.push_back({(i & 1) ? 0.5f : -0.5f, 0.0f, (i & 2) ? 0.5f : -0.5f, 0.0f});
    Quad(g, 0, 1, 3, 2);
    return g;
}

// Rings from the top pole to the bottom one; the equator twice (one per cap side).
PrimitiveGeometry Sphere() {
    PrimitiveGeometry g;
    g.vertices.push_back({0.0f, 0.5f, 0.0f, 1.0f});
    std::vector<int> rings;
    for (int r = 1; r <= 2 * HALF_RINGS; ++r) {
        // `ring` runs 1, 2, 3, 4, 4, 5, 6, 7. The two equators share their positions but not their
        // side, so a capsule's wall opens between them; in a plain sphere that band has no area.
        int ring = r <= HALF_RINGS ? r : r - 1;  // the equator (HALF_RINGS) comes twice
        float side = r <= HALF_RINGS ? 1.0f : -1.0f;
        float polar = Mathf::PI * float(ring) / float(2 * HALF_RINGS);
        rings.push_back(int(g.vertices.size()));
        for (int s = 0; s < SEGMENTS; ++s) {
            float a = 2.0f * Mathf::PI * float(s) / float(SEGMENTS);
            g.vertices.push_back({0.5f * std::sin(polar) * std::cos(a), 0.5f * std::cos(polar),
                                  0.5f * std::sin(polar) * std::sin(a), side});
        }
    }
    int bottom = int(g.vertices.size());
    g.vertices.push_back({0.0f, -0.5f, 0.0f, -1.0f});
    for (int s = 0; s < SEGMENTS; ++s) {
        // The last segment joins back to the first.
        int n = (s + 1) % SEGMENTS;
        g.triangles.push_back({0, uint16_t(rings.front() + s), uint16_t(rings.front() + n)});
        g.triangles.push_back({uint16_t(bottom), uint16_t(rings.back() + n), uint16_t(rings.back() + s)});
        for (size_t r = 0; r + 1 < rings.size(); ++r)
            Quad(g, rings[r] + s, rings[r + 1] + s, rings[r + 1] + n, rings[r] + n);
    }
    return g;
}

PrimitiveGeometry Cylinder() {
    PrimitiveGeometry g;
    g.vertices.push_back({0.0f, 0.5f, 0.0f, 0.0f});
    g.vertices.push_back({0.0f, -0.5f, 0.0f, 0.0f});
    for (int s = 0; s < SEGMENTS; ++s) {
        float a = 2.0f * Mathf::PI * float(s) / float(SEGMENTS);
        g.vertices.push_back({0.5f * std::cos(a), 0.5f, 0.5f * std::sin(a), 0.0f});
        g.vertices.push_back({0.5f * std::cos(a), -0.5f, 0.5f * std::sin(a), 0.0f});
    }
    for (int s = 0; s < SEGMENTS; ++s) {
        // After the two cap centres, even indices are the top rim and odd ones the bottom: segment
        // 15 has top 32 and wraps to next 2.
        int top = 2 + 2 * s, next = 2 + 2 * ((s + 1) % SEGMENTS);
        g.triangles.push_back({0, uint16_t(top), uint16_t(next)});
        g.triangles.push_back({1, uint16_t(next + 1), uint16_t(top + 1)});
        Quad(g, top, top + 1, next + 1, next);
    }
    return g;
}
}  // namespace

const PrimitiveGeometry& PrimitiveGeometry::Of(PrimitiveType type) {
    // All four are built on the first call and live until the program ends, so callers may keep
    // the reference.
    static const PrimitiveGeometry box = Box(), sphere = Sphere(), cylinder = Cylinder(), plane = Plane();
    switch (type) {
        case PrimitiveType::Box:
            return box;
        case PrimitiveType::Plane:
            return plane;
        case PrimitiveType::Cylinder:
            return cylinder;
        case PrimitiveType::Sphere:
        case PrimitiveType::Capsule:
            return sphere;
    }
    // Reached only with a value that none of the cases names.
    return box;
}

Vector3 PrimitiveGeometry::Place(const Vector4& v, PrimitiveType type, const Vector3& size) {
    if (type != PrimitiveType::Capsule) return {v.x * size.x, v.y * size.y, v.z * size.z};
    // Size (0.44, 1.94, 0.44) gives radius 0.22 and half 0.75, so the top pole lands at 0.22 +
    // 0.75 = 0.97, half the height. A height below the width gives half 0: a ball, taller than
    // asked.
    float radius = 0.5f * std::min(size.x, size.z);
    float half = std::max(0.0f, 0.5f * size.y - radius);
    return {v.x * size.x, v.y * 2.0f * radius + v.w * half, v.z * size.z};
}

}  // namespace Engine::Render
