#pragma once
// A marker component of the interface; it has no behaviour.
#include "engine/scene/Behaviour.h"

class MouseUIClickthrough : public Engine::Behaviour {};
