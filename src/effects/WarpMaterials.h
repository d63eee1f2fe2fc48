#pragma once
// Sets the global shader float "OffsetZ" to its own world z every frame (the
// shaders bend the world around it).
#include "engine/scene/Behaviour.h"

class WarpMaterials : public Engine::Behaviour {
public:
    static constexpr const char* OFFSET_Z = "OffsetZ";
    void Update() override;
};
