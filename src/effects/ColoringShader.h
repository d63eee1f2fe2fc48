#pragma once
// Sets a colour property of a shared material to the palette's colour under
// its key (every object using the material changes).
#include <memory>
#include <string>

#include "effects/PaletteApplier.h"
#include "engine/anim/Material.h"

namespace JolvoManager::Palitra {

class ColoringShader : public PaletteApplier {
public:
    std::string _shaderNameColor = Engine::Material::COLOR;
    std::shared_ptr<Engine::Material> _material;

    void ApplayMaterial();
    void Start() override { ApplayMaterial(); }
};

}  // namespace JolvoManager::Palitra
