#pragma once
// Gives a 3D text (its own unless set) the palette's font under its key.
#include "effects/PaletteApplier.h"
#include "engine/scene/Ref.h"
#include "engine/ui/TextMesh.h"

namespace JolvoManager::Palitra {

class ColoringLabel : public PaletteApplier {
public:
    Engine::Ref<Engine::TextMesh> _text;  // the own object's when not set

    void ApplayMaterial();
    void Start() override { ApplayMaterial(); }
};

}  // namespace JolvoManager::Palitra
