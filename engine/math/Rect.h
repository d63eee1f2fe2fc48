#pragma once
// A 2D rectangle: a position (its minimum corner) and a size, in floats.
//
// - Setting XMin/YMin/XMax/YMax/Min/Max moves that edge and keeps the opposite one.
// - Contains takes the minimum edges as inside and the maximum edges as outside.
// - Equality is exact.
#include <iosfwd>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : _x(x), _y(y), _width(width), _height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : _x(position.x), _y(position.y), _width(size.x), _height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float X() const { return _x; }
    constexpr void SetX(float x) { _x = x; }
    constexpr float Y() const { return _y; }
    constexpr void SetY(float y) { _y = y; }
    constexpr float Width() const { return _width; }
    constexpr void SetWidth(float width) { _width = width; }
    constexpr float Height() const { return _height; }
    constexpr void SetHeight(float height) { _height = height; }
    constexpr Vector2 Position() const { return {_x, _y}; }
    constexpr void SetPosition(Vector2 position) { _x = position.x, _y = position.y; }
    constexpr Vector2 Size() const { return {_width, _height}; }
    constexpr void SetSize(Vector2 size) { _width = size.x, _height = size.y; }
    constexpr Vector2 Center() const { return {_x + _width * 0.5f, _y + _height * 0.5f}; }
    // Moves the rectangle so that its centre is center.
    constexpr void SetCenter(Vector2 center) {
        _x = center.x - _width * 0.5f, _y = center.y - _height * 0.5f;
    }

    constexpr float XMin() const { return Mathf::Min(_x, _x + _width); }
    constexpr float XMax() const { return Mathf::Max(_x, _x + _width); }
    constexpr float YMin() const { return Mathf::Min(_y, _y + _height); }
    constexpr float YMax() const { return Mathf::Max(_y, _y + _height); }
    constexpr void SetXMin(float value) {
        float xMax = XMax();
        _x = value;
        _width = xMax - _x;
    }
    constexpr void SetXMax(float value) { _width = value - _x; }
    constexpr void SetYMin(float value) {
        float yMax = YMax();
        _y = value;
        _height = yMax - _y;
    }
    constexpr void SetYMax(float value) { _height = value - _y; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr void SetMin(Vector2 min) { SetXMin(min.x), SetYMin(min.y); }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr void SetMax(Vector2 max) { SetXMax(max.x), SetYMax(max.y); }
    constexpr void Set(float x, float y, float width, float height) {
        _x = x, _y = y, _width = width, _height = height;
    }

    // A negative width or height flips which edges are the minimum ones.
    bool Contains(Vector2 point) const;
    bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
    // Touching edges do not overlap.
    bool Overlaps(const Rect& other) const;

    // The point at the normalised coordinates (0..1 each, clamped) inside rect.
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalizedCoordinates);
    // Where point lies in rect, 0..1 on each axis (clamped).
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point);

    // "(x:x.xx, y:y.yy, width:w.ww, height:h.hh)".
    std::string ToString() const;

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a._x == b._x && a._y == b._y && a._width == b._width && a._height == b._height;
    }

private:
    float _x = 0.0f;
    float _y = 0.0f;
    float _width = 0.0f;
    float _height = 0.0f;
};

std::ostream& operator<<(std::ostream& os, const Rect& rect);

}  // namespace Engine
