#pragma once
// The base of the two duel fighters (a scene component). So far the blow
// event that the character's praise listens to; the fighters' set-up, health
// and blows come with the duels.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

class JolvekHuman : public Engine::Behaviour {
public:
    // This fighter's blow lands: damage, impact, praise (1 earns a praise) and the praise text.
    Engine::Event<float, int, int, std::string> OnAttack;
};
