#pragma once
// Frame-rate independent damping: of an amount still to go, the part covered
// in deltaTime when 99% is covered in dampTime. No damping (the whole amount)
// for a damp time near zero or a negative deltaTime (a camera's first update).
#include "engine/math/Vector3.h"

namespace Engine {

class Damper {
public:
    static float Damp(float initial, float dampTime, float deltaTime);
    static Vector3 Damp(Vector3 initial, Vector3 dampTime, float deltaTime);
};

}  // namespace Engine
