/*
 * Rasterises triangles and points in clip space against a depth buffer, and blends flat rectangles
 * and images over the result without any depth test. Vertices are clipped at the near plane,
 * divided by w and mapped to pixels with row 0 at the top. Colours are packed as alpha, red,
 * green, blue from the high byte down. Drawing is clamped to the buffer's edges, so shapes may
 * reach outside it.
 */
#include "engine/render/Framebuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Render {
namespace {
constexpr float FAR_DEPTH = std::numeric_limits<float>::infinity();

// Distance inside the near plane (z > -w); positive means visible.
float NearDistance(const Vector4& v) {
    return v.z + v.w;
}

Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

// Takes alpha from 0 to 256, so that 256 reproduces the source exactly after the shift by 8; 255
// over 0 at 128 gives 127. The result is always opaque.
uint32_t BlendPixel(uint32_t under, uint32_t r, uint32_t g, uint32_t b, uint32_t alpha256) {
    auto mix = [&](uint32_t src, int shift) {
        uint32_t dst = (under >> shift) & 0xffu;
        return ((src * alpha256 + dst * (256u - alpha256)) >> 8) << shift;
    };
    return 0xff000000u | mix(r, 16) | mix(g, 8) | mix(b, 0);
}
}  // namespace

// A width or height below 1 becomes 1, so the buffers are never empty. The depth buffer takes its
// size from the pixel buffer, which must therefore be initialised before it.
Framebuffer::Framebuffer(int width, int height)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _pixels(size_t(_width) * size_t(_height)),
      _depth(_pixels.size(), FAR_DEPTH) {}

uint32_t Framebuffer::Pack(const Color& c) {
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

void Framebuffer::Clear(uint32_t colour) {
    std::fill(_pixels.begin(), _pixels.end(), colour);
    std::fill(_depth.begin(), _depth.end(), FAR_DEPTH);
}

Framebuffer::ScreenVertex Framebuffer::ToScreen(const Vector4& v) const {
    // Needs a non-zero w. The y axis flips: after the division, y = 1 lands on row 0 and y = -1 on
    // the bottom edge.
    float inv = 1.0f / v.w;
    return {(v.x * inv * 0.5f + 0.5f) * float(_width), (0.5f - v.y * inv * 0.5f) * float(_height), v.z * inv};
}

void Framebuffer::DrawTriangle(const Vector4& a, const Vector4& b, const Vector4& c, uint32_t colour) {
    const Vector4 in[3] = {a, b, c};
    float d[3] = {NearDistance(a), NearDistance(b), NearDistance(c)};
    if (d[0] <= 0 && d[1] <= 0 && d[2] <= 0) return;
    if (d[0] > 0 && d[1] > 0 && d[2] > 0) {
        FillScreenTriangle(ToScreen(a), ToScreen(b), ToScreen(c), colour);
        return;
    }
    // Cut at the near plane: a polygon of at most four corners.
    Vector4 out[4];
    int n = 0;
    // Each edge contributes its start corner if visible and a cut point if it crosses the plane,
    // so one visible corner gives three points and two give four. Distances 3 and -1 cut the edge
    // at t = 3 / 4, where the interpolated distance is zero.
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3;
        if (d[i] > 0) out[n++] = in[i];
        if ((d[i] > 0) != (d[j] > 0)) out[n++] = Lerp(in[i], in[j], d[i] / (d[i] - d[j]));
    }
    // The polygon is convex, so a fan from its first corner covers it.
    for (int i = 1; i + 1 < n; ++i)
        FillScreenTriangle(ToScreen(out[0]), ToScreen(out[i]), ToScreen(out[i + 1]), colour);
}

void Framebuffer::FillScreenTriangle(ScreenVertex a, ScreenVertex b, ScreenVertex c, uint32_t colour) {
    // Depth is affine over the screen: z = zx * x + zy * y + z0.
    float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Written as a negation so that a NaN area is rejected along with slivers, before the
    // divisions by it.
    if (!(std::fabs(area) > 1e-6f)) return;
    float zx = ((b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y)) / area;
    float zy = ((c.z - a.z) * (b.x - a.x) - (b.z - a.z) * (c.x - a.x)) / area;
    // Three swaps order the corners from top to bottom. The depth slopes stay valid, since they
    // describe the plane and not a particular corner.
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    // A row counts when its centre lies in [a.y, c.y): from 2.3 to 4.5 that is rows 2 and 3. The
    // half-open range keeps triangles that share an edge from both drawing its pixels.
    int y0 = std::max(0, int(std::ceil(a.y - 0.5f)));
    int y1 = std::min(_height, int(std::ceil(c.y - 0.5f)));
    for (int y = y0; y < y1; ++y) {
        float py = float(y) + 0.5f;
        float xl = a.x + (c.x - a.x) * (py - a.y) / (c.y - a.y);
        // The half-open rows also keep the divisors positive: py < b.y implies b.y > a.y, and
        // otherwise c.y > b.y.
        float xr = py < b.y ? a.x + (b.x - a.x) * (py - a.y) / (b.y - a.y)
                            : b.x + (c.x - b.x) * (py - b.y) / (c.y - b.y);
        if (xl > xr) std::swap(xl, xr);
        int x0 = std::max(0, int(std::ceil(xl - 0.5f)));
        int x1 = std::min(_width, int(std::ceil(xr - 0.5f)));
        if (x0 >= x1) continue;
        size_t row = size_t(y) * size_t(_width);
        float z = a.z + zx * (float(x0) + 0.5f - a.x) + zy * (py - a.y);
        float* depth = _depth.data() + row;
        uint32_t* pixels = _pixels.data() + row;
        for (int x = x0; x < x1; ++x, z += zx) {
            // Strictly nearer wins, so at equal depth the pixel drawn first stays.
            if (z < depth[x] && z >= -1.0f) {
                depth[x] = z;
                pixels[x] = colour;
            }
        }
    }
}

void Framebuffer::DrawPoint(const Vector4& clip, float size, uint32_t colour) {
    // Passing the near plane does not by itself make w positive, so both are checked before the
    // division.
    if (NearDistance(clip) <= 0 || clip.w <= 0) return;
    ScreenVertex s = ToScreen(clip);
    // At least one pixel wide, so a tiny or zero size still shows.
    float half = std::max(0.5f, size * 0.5f);
    int x0 = std::max(0, int(std::floor(s.x - half))), x1 = std::min(_width, int(std::ceil(s.x + half)));
    int y0 = std::max(0, int(std::floor(s.y - half))), y1 = std::min(_height, int(std::ceil(s.y + half)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            size_t i = size_t(y) * size_t(_width) + size_t(x);
            if (s.z < _depth[i]) {
                _depth[i] = s.z;
                _pixels[i] = colour;
            }
        }
}

void Framebuffer::FillRect(float left, float top, float right, float bottom, const Color& colour) {
    uint32_t alpha = uint32_t(std::lround(std::clamp(colour.a, 0.0f, 1.0f) * 256.0f));
    if (alpha == 0) return;
    uint32_t packed = Pack(colour);
    uint32_t r = (packed >> 16) & 0xffu, g = (packed >> 8) & 0xffu, b = packed & 0xffu;
    // Edges are rounded and the end is exclusive, so two rectangles meeting at 9.6 both use 10 and
    // leave neither a gap nor an overlap.
    int x0 = std::max(0, int(std::lround(left))), x1 = std::min(_width, int(std::lround(right)));
    int y0 = std::max(0, int(std::lround(top))), y1 = std::min(_height, int(std::lround(bottom)));
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = _pixels.data() + size_t(y) * size_t(_width);
        for (int x = x0; x < x1; ++x) row[x] = BlendPixel(row[x], r, g, b, alpha);
    }
}

void Framebuffer::Blend(const uint32_t* image, int width, int height, int pitchPixels, int x, int y,
                        float alpha) {
    uint32_t scale = uint32_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 256.0f));
    // A negative offset skips the hidden part of the image: y = -3 starts at its row 3.
    for (int row = std::max(0, -y); row < height && y + row < _height; ++row) {
        const uint32_t* src = image + size_t(row) * size_t(pitchPixels);
        uint32_t* dst = _pixels.data() + size_t(y + row) * size_t(_width);
        for (int col = std::max(0, -x); col < width && x + col < _width; ++col) {
            uint32_t p = src[col];
            uint32_t a = ((p >> 24) * scale) >> 8;
            if (a == 0) continue;
            // Stretches alpha from 0..255 to 0..256: 255 becomes 256 and fully covers, while
            // values below 128 stay unchanged.
            dst[x + col] =
                BlendPixel(dst[x + col], (p >> 16) & 0xffu, (p >> 8) & 0xffu, p & 0xffu, a + (a >> 7));
        }
    }
}

}  // namespace Engine::Render
