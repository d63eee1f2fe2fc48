/*
 * Evaluates a Catmull-Rom curve through the waypoints, one segment per path unit, so 2.5 is the
 * parameter midpoint between waypoints 2 and 3. Each query standardises its position, converts it
 * to path units, evaluates the curve in local space and takes the result to world space. Distance
 * units rely on a table of summed world-space lengths, which EnsureCache rebuilds on demand after
 * a setter clears _cacheValid or the transform changes.
 */
#include "engine/camera/SmoothPath.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

void SmoothPath::SetWaypoints(std::vector<PathWaypoint> waypoints) {
    _waypoints = std::move(waypoints);
    _cacheValid = false;
}

void SmoothPath::SetWaypoint(int index, PathWaypoint waypoint) {
    if (index < 0 || index >= int(_waypoints.size())) return;
    _waypoints[size_t(index)] = waypoint;
    _cacheValid = false;
}

void SmoothPath::SetLooped(bool v) {
    _looped = v;
    _cacheValid = false;
}

void SmoothPath::SetResolution(int steps) {
    _resolution = std::clamp(steps, 1, 100);
    _cacheValid = false;
}

// The number of segments: 4 waypoints give 3 on an open path and 4 on a looped one, where the last
// joins the first. Zero means there is no curve to travel.
float SmoothPath::MaxPos() const {
    int n = int(_waypoints.size());
    if (n < 2) return 0.0f;
    return float(_looped ? n : n - 1);
}

float SmoothPath::StandardizePathUnits(float pathUnits) const {
    float max = MaxPos();
    if (max <= 0.0f || std::isnan(pathUnits)) return 0.0f;
    if (_looped) {
        float wrapped = std::fmod(pathUnits, max);
        // fmod keeps the sign of its input, so on a range of 4, -0.5 comes out as -0.5 and is
        // shifted to 3.5. The end itself, 4, wraps to 0.
        if (wrapped < 0.0f) wrapped += max;
        return wrapped;
    }
    return Mathf::Clamp(pathUnits, 0.0f, max);
}

float SmoothPath::StandardizeUnit(float position, PathPositionUnits units) const {
    // Clamping and wrapping are no defence against NaN, so it is sent to the start of the path.
    if (std::isnan(position)) return 0.0f;
    switch (units) {
        case PathPositionUnits::PathUnits:
            return StandardizePathUnits(position);
        case PathPositionUnits::Distance: {
            float length = PathLength();
            if (length <= 0.0f) return 0.0f;
            if (_looped) {
                float wrapped = std::fmod(position, length);
                return wrapped < 0.0f ? wrapped + length : wrapped;
            }
            return Mathf::Clamp(position, 0.0f, length);
        }
        case PathPositionUnits::Normalized:
            if (_looped) {
                // Floor rounds down for negatives too, so -0.25 wraps to 0.75.
                float wrapped = position - Mathf::Floor(position);
                return wrapped;
            }
            return Mathf::Clamp01(position);
    }
    return position;
}

void SmoothPath::EnsureCache() const {
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    // The lengths are in world space, so a change of the object's matrix, such as its scale,
    // outdates them as much as a waypoint edit does.
    if (_cacheValid && m == _cacheMatrix) return;
    _cacheMatrix = m;
    _cacheValid = true;
    _distances.clear();
    _length = 0.0f;
    float max = MaxPos();
    if (max <= 0.0f) {
        // One entry is kept even without a curve, and lookups treat a table this short as length
        // zero.
        _distances.push_back(0.0f);
        return;
    }
    // Entry i holds the distance at path unit i / _resolution: 3 segments at resolution 20 give 61
    // entries. The sum is of straight chords, so a higher resolution follows bends more closely.
    int samples = int(max) * _resolution;
    Vector3 previous = m.MultiplyPoint3x4(LocalPoint(0.0f));
    _distances.push_back(0.0f);
    for (int i = 1; i <= samples; ++i) {
        Vector3 p = m.MultiplyPoint3x4(LocalPoint(float(i) / float(_resolution)));
        _length += Vector3::Distance(previous, p);
        _distances.push_back(_length);
        previous = p;
    }
}

float SmoothPath::PathLength() const {
    EnsureCache();
    return _length;
}

float SmoothPath::ToNativePathUnits(float position, PathPositionUnits units) const {
    position = StandardizeUnit(position, units);
    switch (units) {
        case PathPositionUnits::PathUnits:
            return position;
        case PathPositionUnits::Normalized:
            return position * MaxPos();
        case PathPositionUnits::Distance: {
            EnsureCache();
            if (_length <= 0.0f || _distances.size() < 2) return 0.0f;
            // Finds the first entry not below the position, so the position lies between entries i
            // - 1 and i. With entries 0, 1, 3, resolution 2 and position 2, i is 2 and f is 0.5,
            // giving (1 + 0.5) / 2 = 0.75 path units.
            auto it = std::lower_bound(_distances.begin(), _distances.end(), position);
            if (it == _distances.begin()) return 0.0f;
            if (it == _distances.end()) return MaxPos();
            size_t i = size_t(it - _distances.begin());
            float d0 = _distances[i - 1], d1 = _distances[i];
            float f = d1 > d0 ? (position - d0) / (d1 - d0) : 0.0f;
            return (float(i - 1) + f) / float(_resolution);
        }
    }
    return position;
}

float SmoothPath::FromPathNativeUnits(float pathUnits, PathPositionUnits units) const {
    pathUnits = StandardizePathUnits(pathUnits);
    switch (units) {
        case PathPositionUnits::PathUnits:
            return pathUnits;
        case PathPositionUnits::Normalized:
            return MaxPos() > 0.0f ? pathUnits / MaxPos() : 0.0f;
        case PathPositionUnits::Distance: {
            EnsureCache();
            // The reverse lookup in the same table: 0.75 path units at resolution 2 give s = 1.5,
            // halfway between entries 1 and 3, so distance 2.
            float s = pathUnits * float(_resolution);
            size_t i = size_t(Mathf::Floor(s));
            // The end of an open path has no next entry to interpolate toward.
            if (i + 1 >= _distances.size()) return _length;
            float f = s - float(i);
            return _distances[i] + (_distances[i + 1] - _distances[i]) * f;
        }
    }
    return pathUnits;
}

// Needs at least one waypoint; callers check first. Neighbours past the end of an open path repeat
// the end waypoint, while a looped path wraps: the double modulo turns -1 of 4 into 3.
Vector3 SmoothPath::Control(int index) const {
    int n = int(_waypoints.size());
    if (_looped) return _waypoints[size_t(((index % n) + n) % n)].position;
    return _waypoints[size_t(std::clamp(index, 0, n - 1))].position;
}

void SmoothPath::Segment(float pathUnits, int& index, float& t) const {
    float u = StandardizePathUnits(pathUnits);
    float max = MaxPos();
    index = int(Mathf::Floor(u));
    // The end of an open path belongs to the last segment: with 4 waypoints, 3.0 becomes index 2
    // with t = 1, not a segment that doesn't exist.
    if (index >= int(max)) index = int(max) - 1;
    if (index < 0) index = 0;
    t = u - float(index);
}

Vector3 SmoothPath::LocalPoint(float pathUnits) const {
    if (_waypoints.empty()) return Vector3::Zero();
    if (_waypoints.size() == 1) return _waypoints[0].position;
    int i;
    float t;
    Segment(pathUnits, i, t);
    Vector3 p0 = Control(i - 1), p1 = Control(i), p2 = Control(i + 1), p3 = Control(i + 2);
    float t2 = t * t, t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1, so the curve passes through the waypoints; p0 and p3 only
    // shape the bend.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 SmoothPath::LocalTangent(float pathUnits) const {
    if (_waypoints.size() < 2) return Vector3::Forward();
    int i;
    float t;
    Segment(pathUnits, i, t);
    Vector3 p0 = Control(i - 1), p1 = Control(i), p2 = Control(i + 1), p3 = Control(i + 2);
    // The derivative of LocalPoint's polynomial by t, so the two must change together. Its length
    // varies along the path and is not normalised here.
    Vector3 d = 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                        3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
    // The derivative can vanish, as at the start of a looped path of two waypoints, where p0 and
    // p2 are the same; the chord then supplies a direction.
    if (d.SqrMagnitude() < 1e-10f) d = p2 - p1;
    return d;
}

float SmoothPath::Roll(float pathUnits) const {
    if (_waypoints.empty()) return 0.0f;
    if (_waypoints.size() == 1) return _waypoints[0].roll;
    int i;
    float t;
    Segment(pathUnits, i, t);
    int n = int(_waypoints.size());
    float a = _waypoints[size_t(i % n)].roll;
    // The modulo lets a looped path's closing segment blend from the last waypoint's roll back to
    // the first's.
    float b = _waypoints[size_t((i + 1) % n)].roll;
    return Mathf::Lerp(a, b, t);
}

Vector3 SmoothPath::EvaluatePositionAtUnit(float position, PathPositionUnits units) const {
    return GetTransform().TransformPoint(LocalPoint(ToNativePathUnits(position, units)));
}

Vector3 SmoothPath::EvaluateTangentAtUnit(float position, PathPositionUnits units) const {
    return GetTransform().TransformDirection(LocalTangent(ToNativePathUnits(position, units))).Normalized();
}

Quaternion SmoothPath::EvaluateOrientationAtUnit(float position, PathPositionUnits units) const {
    float u = ToNativePathUnits(position, units);
    const Transform& t = GetTransform();
    Vector3 forward = t.TransformDirection(LocalTangent(u));
    Quaternion look = Quaternion::LookRotation(forward, t.Up());
    // Multiplied on the right, so the roll turns about the path's own forward direction after the
    // look rotation has set it.
    return look * Quaternion::AngleAxis(Roll(u), Vector3::Forward());
}

}  // namespace Engine
