#pragma once
// Moves an interface object down by the whole unsafe height of the screen,
// measured in a 1920-unit-high reference, on its first frame.
#include "engine/scene/Behaviour.h"

namespace Jolvek {

class TopOffsetSafeArea : public Engine::Behaviour {
public:
    static constexpr float DEFAULT_SREEN_HEIGHT = 1920.0f;
    void Start() override;
};

}  // namespace Jolvek
