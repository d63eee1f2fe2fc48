#pragma once
// A path over a walkable area: its corners from the start to the end, and
// whether it reaches the requested end (Complete), only the reachable point
// nearest to it (Partial), or nothing (Invalid).
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

enum class NavPathStatus { Complete = 0, Partial = 1, Invalid = 2 };

class NavPath {
public:
    NavPath() = default;
    NavPath(std::vector<Vector3> corners, NavPathStatus status)
        : _corners(std::move(corners)), _status(status) {}

    const std::vector<Vector3>& Corners() const { return _corners; }
    NavPathStatus Status() const { return _status; }
    float Length() const {
        float length = 0.0f;
        for (size_t i = 1; i < _corners.size(); ++i)
            length += Vector3::Distance(_corners[i - 1], _corners[i]);
        return length;
    }
    void Clear() {
        _corners.clear();
        _status = NavPathStatus::Invalid;
    }

private:
    std::vector<Vector3> _corners;
    NavPathStatus _status = NavPathStatus::Invalid;
};

}  // namespace Engine
