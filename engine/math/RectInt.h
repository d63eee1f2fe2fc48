/*
 * Holds a cell rectangle as a position and a signed size, and works out its edges on demand.
 * Containment and overlap read only those sorted edges, so a negative size is accepted and simply
 * extends the other way. Setters store values as given, without reordering or range checks.
 */
#pragma once
// A rectangle of whole cells: a position (its minimum corner) and a size, in ints.
// XMax/YMax are one past the last cell: Contains takes the minimum edges as
// inside and the maximum edges as outside. Equality is exact.
#include <iosfwd>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace Engine {

class RectInt {
public:
    constexpr RectInt() = default;
    constexpr RectInt(int x, int y, int width, int height) : _x(x), _y(y), _width(width), _height(height) {}
    constexpr RectInt(Vector2Int position, Vector2Int size)
        : _x(position.x), _y(position.y), _width(size.x), _height(size.y) {}

    constexpr int X() const { return _x; }
    // Moves the whole rectangle, since the size is stored apart from the position.
    constexpr void SetX(int x) { _x = x; }
    constexpr int Y() const { return _y; }
    constexpr void SetY(int y) { _y = y; }
    constexpr int Width() const { return _width; }
    constexpr void SetWidth(int width) { _width = width; }
    constexpr int Height() const { return _height; }
    constexpr void SetHeight(int height) { _height = height; }
    constexpr Vector2Int Position() const { return {_x, _y}; }
    constexpr void SetPosition(Vector2Int position) { _x = position.x, _y = position.y; }
    constexpr Vector2Int Size() const { return {_width, _height}; }
    constexpr void SetSize(Vector2Int size) { _width = size.x, _height = size.y; }
    // Returned in floats because an odd size has its centre inside a cell: x 0 with width 3 gives
    // 1.5.
    Vector2 Center() const {
        return {static_cast<float>(_x) + static_cast<float>(_width) * 0.5f,
                static_cast<float>(_y) + static_cast<float>(_height) * 0.5f};
    }

    // With x 5 and width -3 the edges are 2 and 5, covering cells 2, 3 and 4.
    constexpr int XMin() const { return Mathf::Min(_x, _x + _width); }
    constexpr int XMax() const { return Mathf::Max(_x, _x + _width); }
    constexpr int YMin() const { return Mathf::Min(_y, _y + _height); }
    constexpr int YMax() const { return Mathf::Max(_y, _y + _height); }
    constexpr Vector2Int Min() const { return {XMin(), YMin()}; }
    constexpr Vector2Int Max() const { return {XMax(), YMax()}; }
    // max is exclusive: (1, 2) to (4, 6) gives size (3, 4), whose last cell is (3, 5).
    constexpr void SetMinMax(Vector2Int min, Vector2Int max) {
        _x = min.x, _y = min.y, _width = max.x - min.x, _height = max.y - min.y;
    }

    // With a zero width or height the two edges coincide, so no cell is inside.
    constexpr bool Contains(Vector2Int cell) const {
        return cell.x >= XMin() && cell.x < XMax() && cell.y >= YMin() && cell.y < YMax();
    }
    // Touching edges do not overlap.
    constexpr bool Overlaps(const RectInt& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
               other.YMin() < YMax();
    }

    // "(x:x, y:y, width:w, height:h)".
    std::string ToString() const;

    // Compares the stored values, not the cells covered: x 5 with width -3 differs from x 2 with
    // width 3.
    friend constexpr bool operator==(const RectInt& a, const RectInt& b) {
        return a._x == b._x && a._y == b._y && a._width == b._width && a._height == b._height;
    }

private:
    int _x = 0;
    int _y = 0;
    int _width = 0;
    int _height = 0;
};

std::ostream& operator<<(std::ostream& os, const RectInt& rect);

}  // namespace Engine
