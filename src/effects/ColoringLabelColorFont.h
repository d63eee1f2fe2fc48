#pragma once
// Gives a UI text the palette's colour under its key.
#include "effects/PaletteApplier.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace JolvoManager::Palitra {

class ColoringLabelColorFont : public PaletteApplier {
public:
    Engine::Ref<Engine::Text> _text;

    void ApplayMaterial();
    void Start() override { ApplayMaterial(); }
};

}  // namespace JolvoManager::Palitra
