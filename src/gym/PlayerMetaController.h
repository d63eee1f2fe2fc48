#pragma once
// The player's character in the gym. Trigger volumes of the gym recognise the
// player by this component on the body that enters them. So far it also
// knows how its carried bottle stack is read from the skin's bottle template;
// walking, carrying and the reception desk come with the character itself.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class PlayerMetaController : public Engine::Behaviour {
public:
    // The bottles a full stack shows.
    static constexpr int BOTTLE_STACK = 21;

    // The carried stack from the template's root: the root, then the first
    // child of the last one taken, until BOTTLE_STACK objects are taken or
    // the chain ends (a shorter template gives a shorter stack; none for null).
    static std::vector<Engine::GameObject*> BottleChain(Engine::GameObject* bottlesFirst);
};
