#pragma once
// On its first frame: the first start on an old phone (API level 25 or lower)
// switches haptics off.
#include "engine/scene/Behaviour.h"

class ConfigGame : public Engine::Behaviour {
public:
    static constexpr int MAX_API_LEVEL_WITHOUT_HAPTICS = 25;
    void Start() override;
};
