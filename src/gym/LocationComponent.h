#pragma once
// The gym location: its buildable objects and the start of the gym's
// simulation. So far, on its first frame, it starts the gym manager (Init) and
// the guest spawning from the number of built objects; the build plan, its
// save file and the builds themselves come with the location's own behaviour.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "gym/BuildingComponent.h"
#include "gym/GameHandleMeta.h"

namespace Jolvek {

class LocationComponent : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<GameHandleMeta> _gameMeta;
    std::vector<Engine::Ref<BuildingComponent>> _buildingComponents;

    // The entry burst: from the machines standing free (Open or Ready, zones left out).
    void InitQueue();
    // The periodic spawn: from everything built (Open, Ready or Busy, zones included).
    void UpdatePeriodic();

    // Guests of the entry burst for n free machines: NumberGuestStart once there are
    // that many above the first, 2 with at most one, else one per machine above the first.
    static int GuestsAtEntry(int freeMachines, int numberGuestStart);
    // The curve's argument for n built objects: one less, at least 0.
    static int PeriodicArgument(int built);

    void Start() override;
};

}  // namespace Jolvek
