#pragma once
// Starts its object's scenery command when the character's body enters its
// trigger (the sender is the SendGameCommand on its own object, taken on the
// first frame).
#include "effects/SendGameCommand.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ActivationTrigger : public Engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<SendGameCommand> _sendGameCommand;
};
