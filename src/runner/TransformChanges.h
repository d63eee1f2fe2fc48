#pragma once
// What a pure-animation body gives for one step: a position offset to add and
// a scale (the jump arcs give a scale of one).
#include "engine/math/Vector3.h"

struct TransformChanges {
    TransformChanges() = default;
    TransformChanges(Engine::Vector3 position, Engine::Vector3 scale) : Position(position), Scale(scale) {}

    Engine::Vector3 Position{};
    Engine::Vector3 Scale = Engine::Vector3::One();
};
