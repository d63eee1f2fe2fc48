#pragma once
// Starts the scenery it holds on its first frame: Send of every
// SendGameCommand on its object and its active descendants.
#include <vector>

#include "effects/SendGameCommand.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class RotateObjects : public Engine::Behaviour {
public:
    void Start() override;

private:
    std::vector<Engine::Ref<SendGameCommand>> _sendGameCommands;
};
