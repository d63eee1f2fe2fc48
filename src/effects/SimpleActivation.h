#pragma once
// A handler that plays its animator's "Play" trigger, sends OnStartCommand and
// switches on the objects it holds. OnStopCommand and OnLoopChanged are held
// but never sent.
#include <vector>

#include "effects/GameCommandHandler.h"
#include "effects/SendGameCommand.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"

class SimpleActivation : public GameCommandHandler {
public:
    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::GameObject>> _goActivation;
    Engine::Ref<SendGameCommand> OnStartCommand;
    Engine::Ref<SendGameCommand> OnStopCommand;
    Engine::Ref<SendGameCommand> OnLoopChanged;

    void PerformInteraction() override;
};
