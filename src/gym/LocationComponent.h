#pragma once
// The gym location: its buildable objects and the start of the gym's
// simulation. So far, on its first frame, it listens to its machines' builds
// (each one reported to analytics as "simulator_built"), then starts the gym
// manager (Init) and the guest spawning from the number of built objects; the
// build plan, its save file and the builds themselves come with the location's
// own behaviour.
#include <vector>

#include "engine/core/Event.h"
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

    // A machine was built: the count of built machines (Open, Ready or Busy,
    // zones and "Empty" placeholders left out) minus one, and for a build paid
    // with videos the saved videos per build minus one, else 0.
    void Building_OnBuildingBuildComplete(BuildingComponent& sender);

    void Start() override;

private:
    // The last build was paid with rewarded videos.
    bool _isCurrentAds = false;
    Engine::Subscriptions _buildingSubscriptions;
};

}  // namespace Jolvek
