#pragma once
// A palette entry: a renderer's full material list under a key, made from its
// descriptions once, so every applier given the entry gets the same materials.
#include <memory>
#include <string>
#include <vector>

#include "effects/PalitraMaterialDescription.h"
#include "engine/anim/Material.h"

namespace JolvoManager::Palitra {

using Materials = std::vector<std::shared_ptr<Engine::Material>>;

struct PalitraMaterial {
    std::string _key;
    std::vector<PalitraMaterialDescription> _materials;

    const std::string& Key() const { return _key; }
    // The full material list of a renderer.
    const Materials& GetMaterials() const;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _key);
        ENGINE_SETTINGS_FIELD(f, _materials);
    }

private:
    mutable std::shared_ptr<Materials> _made;
};

}  // namespace JolvoManager::Palitra
