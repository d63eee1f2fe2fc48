#pragma once
// Holds the body rigidly to its connected body (or the world).
#include "engine/physics/Joint.h"

namespace Engine {

class FixedJoint : public Joint {};

}  // namespace Engine
