#pragma once
// Gives an image the palette's sprite under its key.
#include "effects/PaletteApplier.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace JolvoManager::Palitra {

class ColoringImg : public PaletteApplier {
public:
    Engine::Ref<Engine::Image> _img;

    void ApplayMaterial();
    void OnLoadLevel() { ApplayMaterial(); }
    void Start() override { ApplayMaterial(); }
};

}  // namespace JolvoManager::Palitra
