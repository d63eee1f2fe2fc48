#pragma once
// A path through waypoints (positions in the object's local space, each with
// a roll in degrees), passing smoothly through every one of them (a
// Catmull-Rom spline; the end points are repeated on an open path, and a
// looped path closes back to its first waypoint).
//
// Positions along the path are given in one of three units:
// - PathUnits: waypoint index (1.5 is halfway between waypoints 1 and 2);
// - Distance: world units of length from the start;
// - Normalized: 0 at the start, 1 at the end.
// An open path clamps positions to its ends; a looped one wraps them.
// Distances come from a table sampled Resolution times per segment, rebuilt
// when the waypoints or the object's placement change.
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class PathPositionUnits { PathUnits = 0, Distance = 1, Normalized = 2 };

struct PathWaypoint {
    Vector3 position{};
    float roll = 0.0f;
};

class SmoothPath : public Component {
public:
    const std::vector<PathWaypoint>& Waypoints() const { return _waypoints; }
    void SetWaypoints(std::vector<PathWaypoint> waypoints);
    // Replaces one waypoint; an index out of range does nothing.
    void SetWaypoint(int index, PathWaypoint waypoint);
    bool Looped() const { return _looped; }
    void SetLooped(bool v);
    int Resolution() const { return _resolution; }
    void SetResolution(int steps);
    void InvalidateDistanceCache() { _cacheValid = false; }

    float MinPos() const { return 0.0f; }
    // In path units: the last waypoint's index (open) or the waypoint count (looped).
    float MaxPos() const;
    float PathLength() const;

    // Clamps (open) or wraps (looped) a position in the given units.
    float StandardizeUnit(float position, PathPositionUnits units) const;
    float ToNativePathUnits(float position, PathPositionUnits units) const;
    float FromPathNativeUnits(float pathUnits, PathPositionUnits units) const;

    // World position, tangent (unit length) and orientation (forward along
    // the path, up the object's up turned by the roll).
    Vector3 EvaluatePositionAtUnit(float position, PathPositionUnits units) const;
    Vector3 EvaluateTangentAtUnit(float position, PathPositionUnits units) const;
    Quaternion EvaluateOrientationAtUnit(float position, PathPositionUnits units) const;

private:
    Vector3 LocalPoint(float pathUnits) const;
    Vector3 LocalTangent(float pathUnits) const;
    float Roll(float pathUnits) const;
    void Segment(float pathUnits, int& index, float& t) const;
    Vector3 Control(int index) const;
    void EnsureCache() const;
    float StandardizePathUnits(float pathUnits) const;

    std::vector<PathWaypoint> _waypoints;
    bool _looped = false;
    int _resolution = 20;

    mutable bool _cacheValid = false;
    mutable Matrix4x4 _cacheMatrix;
    mutable std::vector<float> _distances;  // cumulative, one per sample
    mutable float _length = 0.0f;
};

}  // namespace Engine
