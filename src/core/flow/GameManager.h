#pragma once
// The game scene's root singleton: it holds the runner's settings, the camera
// follower, the player system, the touch input and the level's player.
#include "engine/scene/Behaviour.h"

namespace JolvoManager {

class GameManager : public Engine::Behaviour {};

}  // namespace JolvoManager
