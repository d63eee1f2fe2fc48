#pragma once
// Gives a renderer (its own renderer unless set) the palette's whole material
// list under its key.
#include "effects/PaletteApplier.h"
#include "engine/anim/Renderer.h"
#include "engine/scene/Ref.h"

namespace JolvoManager::Palitra {

class Coloring : public PaletteApplier {
public:
    Engine::Ref<Engine::Renderer> _render;

    void InitRenderer();
    void InitRenderer(const std::string& key);
    void ApplayMaterial();
    void Start() override { ApplayMaterial(); }
};

}  // namespace JolvoManager::Palitra
