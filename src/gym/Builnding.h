#pragma once
// The state of a buildable thing of the gym and its looks, a view beside its
// BuildingComponent. Open, Ready and Busy count as built; a machine is free
// for a guest in Open or Ready. On its first frame it collects the mesh
// renderers below it, switches the second animator off and shows its state;
// afterwards it shows each change of state once, on the next frame:
// Inactive and Active set their triggers on `anim`; Open switches
// `AnimBuilding` on, sets "Open" and plays the build's particles; Ready and
// Busy switch `AnimBuilding` on and set "Ready".
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Jolvek {

class Builnding : public Engine::Behaviour {
public:
    enum class State { Inactive = 0, Active = 1, Open = 2, Ready = 3, Busy = 4 };
    static constexpr const char* TRIGGER_INACTIVE = "Inactive";
    static constexpr const char* TRIGGER_ACTIVE = "Active";
    static constexpr const char* TRIGGER_OPEN = "Open";
    static constexpr const char* TRIGGER_READY = "Ready";

    State state = State::Inactive;
    State stateOld = State::Inactive;
    // Set in the scene.
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::Animator> AnimBuilding;  // off until the building opens
    Engine::Ref<Engine::ParticleSystem> builndingFX;
    // Collected on the first frame.
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenders;
    // Seconds a training lasts, and the dollars it pays.
    float _timeBusy = 0.0f;
    float _moneyGet = 0.0f;

    float TimeBusy() const { return _timeBusy; }
    void SetTimeBusy(float seconds) { _timeBusy = seconds; }
    float MoneyGet() const { return _moneyGet; }
    static bool IsBuilt(State s) { return s == State::Open || s == State::Ready || s == State::Busy; }

    void Start() override;
    void Update() override;

private:
    void ApplyState();
};

}  // namespace Jolvek
