#pragma once
// One secondary-motion chain of a skin: the object it starts at and how it swings.
#include <string>

#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector3.h"

struct SpringBonesData {
    std::string boneName;
    float damping = 0.1f;
    float elasticity = 0.1f;
    float inert = 0.0f;
    Engine::Vector3 gravity;
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, boneName);
        ENGINE_SETTINGS_FIELD(f, damping);
        ENGINE_SETTINGS_FIELD(f, elasticity);
        ENGINE_SETTINGS_FIELD(f, inert);
        ENGINE_SETTINGS_FIELD(f, gravity);
    }
};
