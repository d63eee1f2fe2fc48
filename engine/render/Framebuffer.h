#pragma once
// A picture being drawn in memory: 32-bit pixels (0xAARRGGBB, rows from the
// top) with a depth per pixel. Triangles and points come in clip space
// (x, y, z, w after the camera's projection, depth -1..1 from near to far);
// they are clipped at the near plane, depth-tested (nearer wins) and filled
// with one colour. Rectangles and images are laid on top without depth.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace Engine::Render {

class Framebuffer {
public:
    Framebuffer(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<uint32_t>& Pixels() const { return _pixels; }
    // The pixel at column x, row y from the top.
    uint32_t Pixel(int x, int y) const { return _pixels[size_t(y) * size_t(_width) + size_t(x)]; }

    // Every pixel to `colour`, every depth to the far end.
    void Clear(uint32_t colour);
    void DrawTriangle(const Vector4& a, const Vector4& b, const Vector4& c, uint32_t colour);
    // A square `size` pixels across around a point, depth-tested.
    void DrawPoint(const Vector4& clip, float size, uint32_t colour);
    // A rectangle in pixels (left, top, right, bottom), blended by the colour's alpha.
    void FillRect(float left, float top, float right, float bottom, const Color& colour);
    // An image of 0xAARRGGBB pixels with its top-left corner at (x, y), blended by its alpha times `alpha`.
    void Blend(const uint32_t* image, int width, int height, int pitchPixels, int x, int y, float alpha);

    static uint32_t Pack(const Color& colour);

private:
    struct ScreenVertex {
        float x, y, z;
    };
    void FillScreenTriangle(ScreenVertex a, ScreenVertex b, ScreenVertex c, uint32_t colour);
    ScreenVertex ToScreen(const Vector4& clip) const;

    int _width;
    int _height;
    std::vector<uint32_t> _pixels;
    std::vector<float> _depth;
};

}  // namespace Engine::Render
