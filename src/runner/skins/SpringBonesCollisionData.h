#pragma once
// One collider that a skin's secondary-motion chains keep out of.
#include <string>

#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector3.h"

struct SpringBonesCollisionData {
    std::string boneName;
    int direction = 1;  // the capsule's axis: 0 x, 1 y, 2 z
    Engine::Vector3 center;
    float radius = 0.5f;
    float height = 0.0f;
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, boneName);
        ENGINE_SETTINGS_FIELD(f, direction);
        ENGINE_SETTINGS_FIELD(f, center);
        ENGINE_SETTINGS_FIELD(f, radius);
        ENGINE_SETTINGS_FIELD(f, height);
    }
};
