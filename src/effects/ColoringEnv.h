#pragma once
// Adds the palette's extra scenery object under its key as a child, at the
// applier's place with the template's own local position and rotation.
#include "effects/PaletteApplier.h"

namespace JolvoManager::Palitra {

class ColoringEnv : public PaletteApplier {
public:
    void ApplayEnvirovments();
    void Start() override { ApplayEnvirovments(); }
};

}  // namespace JolvoManager::Palitra
