#pragma once
// A walkable area on a floor plane: polygons of walkable floor (x, z pairs,
// either winding; concave allowed; polygons must not overlap one another)
// with obstacle polygons cut out of them, at the height FloorHeight.
//
// Paths are planned on a visibility graph: the corners of obstacles (pushed
// out by the agent's radius) and of the floor's outline (pushed in), joined
// wherever a straight line between them crosses no outline, searched with A*.
// Straight legs never cross an obstacle; corners are passed at the radius.
//
// Content: content/nav/<name>.json holds
//   {"floorHeight": 0, "walkable": [[[x, z], ...], ...], "obstacles": [[[x, z], ...], ...]}
// ("floorHeight" and "obstacles" may be left out).
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavPath.h"

namespace Engine {

class NavArea {
public:
    using Polygon = std::vector<Vector2>;  // (x, z) points

    NavArea() = default;
    NavArea(float floorHeight, std::vector<Polygon> walkable, std::vector<Polygon> obstacles);

    // Parses the content format; on failure returns nothing and sets `error`
    // (naming `source` and the field at fault).
    static std::optional<NavArea> Parse(const std::string& text, const std::string& source,
                                        std::string& error);
    // Reads content/nav/<name>.json under Application::ContentPath().
    static std::optional<NavArea> LoadContent(const std::string& name, std::string& error);

    float FloorHeight() const { return _floorHeight; }
    const std::vector<Polygon>& Walkable() const { return _walkable; }
    const std::vector<Polygon>& Obstacles() const { return _obstacles; }

    // Whether (x, z) of the point lies on walkable floor.
    bool IsWalkable(Vector3 point) const;
    // The walkable point nearest to `point` within maxDistance (on the floor plane).
    bool SamplePosition(Vector3 point, float maxDistance, Vector3& hit) const;
    // Whether the straight line between two points stays on walkable floor.
    bool IsClearLine(Vector3 from, Vector3 to) const;
    // The shortest path from `from` to `to` for an agent of the given radius.
    // Both ends are first moved to the nearest walkable points.
    NavPath CalculatePath(Vector3 from, Vector3 to, float radius = 0.0f) const;

private:
    bool Walkable2(Vector2 p) const;
    bool Clear2(Vector2 a, Vector2 b) const;
    std::optional<Vector2> Nearest2(Vector2 p) const;
    const std::vector<Vector2>& Nodes(float radius) const;

    float _floorHeight = 0.0f;
    std::vector<Polygon> _walkable;
    std::vector<Polygon> _obstacles;
    struct Box {
        Vector2 min, max;
    };
    std::vector<Box> _walkableBounds;
    std::vector<Box> _obstacleBounds;

    struct NodeCache {
        float radius = -1.0f;
        std::vector<Vector2> nodes;
        std::vector<std::vector<int>> links;
    };
    mutable NodeCache _cache;
};

}  // namespace Engine
