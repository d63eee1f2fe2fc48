#include "gym/LocationComponent.h"

#include <algorithm>

#include "core/saves/Saves.h"
#include "services/EventsAnalytics.h"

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
    for (const auto& building : _buildingComponents)
        if (BuildingComponent* b = building.Get())
            _buildingSubscriptions += b->OnBuildingBuildComplete.Subscribe(
                [this](BuildingComponent& sender) { Building_OnBuildingBuildComplete(sender); });
    GameHandleMeta* meta = _gameMeta.Get();
    if (!meta) return;
    meta->Init();
    InitQueue();
}

void LocationComponent::Building_OnBuildingBuildComplete(BuildingComponent&) {
    const int machines =
        CountBuildings(_buildingComponents, [](const BuildingComponent& b, Builnding::State s) {
            return !b.IsZone() && b.Name() != BuildingComponent::EMPTY_NAME && Builnding::IsBuilt(s);
        });
    if (EventsAnalytics* analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventMetaSimulator(
            machines - 1, _isCurrentAds ? Modules::Saves::Saves::LocationBuildCountAds().Value() - 1 : 0);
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
