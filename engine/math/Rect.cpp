/*
 * Tests points and overlaps, maps to and from normalised coordinates, and formats text. The tests
 * use the sorted edges, so a negative size works there, while the mappings run from _x to _x +
 * _width, so 0 stays at the stored position even when the size is negative.
 */
#include "engine/math/Rect.h"

#include <cstdio>
#include <ostream>

namespace Engine {

bool Rect::Contains(Vector2 point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, Vector2 normalizedCoordinates) {
    return {Mathf::Lerp(rect._x, rect._x + rect._width, normalizedCoordinates.x),
            Mathf::Lerp(rect._y, rect._y + rect._height, normalizedCoordinates.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, Vector2 point) {
    return {Mathf::InverseLerp(rect._x, rect._x + rect._width, point.x),
            Mathf::InverseLerp(rect._y, rect._y + rect._height, point.y)};
}

std::string Rect::ToString() const {
    char buffer[128];
    // snprintf stops at 127 characters plus the terminator, so very large values are cut short.
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(_x),
                  static_cast<double>(_y), static_cast<double>(_width), static_cast<double>(_height));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const Rect& rect) {
    return os << rect.ToString();
}

}  // namespace Engine
