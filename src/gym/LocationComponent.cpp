#include "gym/LocationComponent.h"

#include <algorithm>

namespace Jolvek {
namespace {

template <class F>
int CountBuildings(const std::vector<Engine::Ref<BuildingComponent>>& buildings, F&& counts) {
    return int(
        std::count_if(buildings.begin(), buildings.end(), [&](const Engine::Ref<BuildingComponent>& b) {
            const Jolvek::Builnding* view = b ? b->Builnding() : nullptr;
            return view && counts(*b, view->state);
        }));
}

}  // namespace

int LocationComponent::GuestsAtEntry(int freeMachines, int numberGuestStart) {
    const int above = std::max(freeMachines - 1, 0);
    if (above >= numberGuestStart) return numberGuestStart;
    return above == 0 ? 2 : above;
}

int LocationComponent::PeriodicArgument(int built) {
    return std::max(built - 1, 0);
}

void LocationComponent::Start() {
    GameHandleMeta* meta = _gameMeta.Get();
    if (!meta) return;
    meta->Init();
    InitQueue();
}

void LocationComponent::InitQueue() {
    GameHandleMeta* meta = _gameMeta.Get();
    if (!meta) return;
    const int free = CountBuildings(_buildingComponents, [](const BuildingComponent& b, Builnding::State s) {
        return !b.IsZone() && (s == Builnding::State::Open || s == Builnding::State::Ready);
    });
    UpdatePeriodic();
    const Jolvek::MetaConfig* config = meta->MetaConfig();
    meta->InitQueue(GuestsAtEntry(free, config ? config->NumberGuestStart() : 0));
}

void LocationComponent::UpdatePeriodic() {
    GameHandleMeta* meta = _gameMeta.Get();
    if (!meta) return;
    const int built = CountBuildings(_buildingComponents, [](const BuildingComponent&, Builnding::State s) {
        return Builnding::IsBuilt(s);
    });
    meta->PeriodicGuest(PeriodicArgument(built));
}

}  // namespace Jolvek
