#pragma once
// The state of a buildable thing of the gym, a view beside its
// BuildingComponent. Open, Ready and Busy count as built; a machine is free for
// a guest in Open or Ready.
#include "engine/scene/Behaviour.h"

namespace Jolvek {

class Builnding : public Engine::Behaviour {
public:
    enum class State { Inactive = 0, Active = 1, Open = 2, Ready = 3, Busy = 4 };

    State state = State::Inactive;
    float _timeBusy = 0.0f;

    float TimeBusy() const { return _timeBusy; }
    static bool IsBuilt(State s) { return s == State::Open || s == State::Ready || s == State::Busy; }
};

}  // namespace Jolvek
