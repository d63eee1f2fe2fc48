#pragma once
// A marker read by the scene set-up; it has no behaviour of its own.
#include "engine/scene/Behaviour.h"

class HideOnRestart : public Engine::Behaviour {
public:
    bool _show = false;
};
