/*
 * Holds the name and colours of a procedural sky, filled in through DeclareFields and turned into
 * a material by MakeMaterial.
 */
#pragma once
// The sky material a palette names by address.
#include <memory>
#include <string>

#include "engine/anim/Material.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/Color.h"

namespace JolvoManager::Palitra {

struct PalitraSkybox {
    std::string _name = "Skybox";
    Engine::Color _skyTint{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color _groundColor{0.37f, 0.35f, 0.34f, 1.0f};

    // Each call returns a separate material, which the caller owns through the shared pointer.
    std::shared_ptr<Engine::Material> MakeMaterial() const;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _skyTint);
        ENGINE_SETTINGS_FIELD(f, _groundColor);
    }
};

}  // namespace JolvoManager::Palitra
