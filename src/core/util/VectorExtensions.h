#pragma once
// Copies of a 3D vector with one component replaced.
#include "engine/math/Vector3.h"

class VectorExtensions {
public:
    static Engine::Vector3 SetX(Engine::Vector3 v, float x) {
        v.x = x;
        return v;
    }
    static Engine::Vector3 SetY(Engine::Vector3 v, float y) {
        v.y = y;
        return v;
    }
    static Engine::Vector3 SetZ(Engine::Vector3 v, float z) {
        v.z = z;
        return v;
    }
};
