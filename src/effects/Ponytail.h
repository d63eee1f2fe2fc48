#pragma once
// Follows another bone's local angles every frame, tilted 20 degrees about x.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class Ponytail : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> haer2;
    void Update() override;
};
