// The gym's reckoning of the time away when it is entered again (target: at
// most 5 ms): 30 days away, every machine of the gym built and training when
// the player left, the water machine at its largest, an assistant's hire
// that ran out while away and dollars lying. Timed is the construction of
// the gym model, which puts the saved guests back, runs the offline pass and
// lays the lying packs out; the files are written afresh before each round.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/camera/SmoothPath.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TempDirectory.h"
#include "gym/AuPairData.h"
#include "gym/BuildingMetaLocation.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/Dolars_FX.h"
#include "gym/GameHandleMeta.h"
#include "gym/Guest.h"
#include "gym/SaveDollarsDatas.h"
#include "gym/SaveFacilityDatas.h"
#include "gym/SessionData.h"
#include "gym/WaitingQueue.h"

using Engine::GameObject;
using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

// The guest and pack templates are registered under these names, and the gym's objects are given
// the same names to create them by.
constexpr const char* GUEST = "Bench/Guest";
constexpr const char* PACK = "Bench/DollarPack";
constexpr double AWAY = 30 * 86400.0;

// Makes an object just for its transform; the pointer is good as long as that object lives.
Engine::Transform* Point(const std::string& name, Engine::Vector3 at) {
    auto* go = GameObject::Create(name);
    go->GetTransform().SetPosition(at);
    return &go->GetTransform();
}

// The files of a player who left `AWAY` ago with every machine training.
void WriteSaves(const std::vector<std::string>& machines) {
    // Every saved time is counted back from this one moment: the assistant's record lies 20
    // minutes before it, the trainings 10 seconds before it.
    const Engine::DateTime left = Engine::Clock::UtcNow().AddSeconds(-AWAY);
    SessionData::Register();
    Serializer::Save(GameHandleMeta::DATA_SESSION_END, SessionData{left});
    AuPairData::Register();
    Serializer::Save(AuPairData::DATA_AUPAIR_SAVE, AuPairData{left.AddSeconds(-1200.0)});
    SaveFacilityDatas trainings;
    // The same names are given to the machines' objects, so each record has its machine.
    for (const std::string& name : machines)
        trainings.facilityDataList.push_back({name, left.AddSeconds(-10.0)});
    SaveFacilityDatas::Register();
    Serializer::Save(BuildingMetaLocation::DATA_TRAINING_SAVE, trainings);
    SaveDollarsDatas dollars;
    // Twelve packs in a row along x from 0 to 11; the number after the id runs from 1 to 6 twice.
    for (int i = 0; i < 12; ++i)
        dollars.DollarDataList.push_back(
            {"lying-" + std::to_string(i), 1 + i % 6, Engine::Vector3{float(i), 0.1f, 3.0f}, {}, 30});
    SaveDollarsDatas::Register();
    Serializer::Save(BunchOfMoneyStorage::DATA_DOLLAR_SAVE, dollars);
}

// The machines, paths, queue and templates are set up once. Each round then writes the files,
// loads them, times the model's construction alone, and clears away what it created.
void BM_OfflinePassThirtyDaysEveryMachineBuilt(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Testing::FrameDriver driver;
    Engine::Testing::TempDirectory data;
    // Both paths are set before anything is saved or loaded, so the files land in the temporary
    // directory, which goes when the benchmark ends.
    Engine::Application::SetPersistentDataPath(data.Path());
    Engine::Application::SetContentPath(JOLVO_SOURCE_CONTENT_DIR);
    Saves::ResetCache();
    // The largest water machine the upgrade desk sells (30 bottles) and the fastest training.
    Saves::LevelUpgradeCoolerCapacity().SetValue(13);
    Saves::LevelUpgradeSpeedTraining().SetValue(16);
    Saves::BuildTutorialNew().SetValue(10);
    Engine::Templates::Register(GUEST, [](Engine::Scene& scene) {
        auto* root = GameObject::Create("Guest", &scene);
        root->SetTag(Guest::TAG);
        root->AddComponent<Guest>();
        return root;
    });
    Engine::Templates::Register(PACK, [](Engine::Scene& scene) {
        auto* root = GameObject::Create("DollarPack", &scene);
        root->AddComponent<Dolars_FX>();
        return root;
    });

    auto& meta = GameObject::Create("GameHandleMeta")->AddComponent<GameHandleMeta>();
    // Resolved from the content directory set above, so that path has to be in place first.
    meta._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
    meta.GuestTemplates = GUEST;
    auto& storage = GameObject::Create("Storage")->AddComponent<BunchOfMoneyStorage>();
    storage._pfMoney = PACK;
    meta._waterMachine = &GameObject::Create("WaterMachine")->AddComponent<WaterMachine>();
    const std::vector<std::string> names = {"Bike_1",   "Treadmill_1", "Barbell_1",
                                            "Boxing_1", "Dumbell_1",   "Trampoline_1"};
    std::vector<SmoothPathTranier> trainers;
    // Gives the machines the ids 1 to 6 and spaces them by id: Bike_1 stands at x = 2 and
    // Trampoline_1 at x = 12.
    int id = 1;
    for (const std::string& name : names) {
        auto* root = GameObject::Create(name);
        root->GetTransform().SetPosition({float(id) * 2.0f, 0.0f, 6.0f});
        root->AddComponent<Jolvek::Builnding>();
        auto& machine = root->AddComponent<Jolvek::BuildingComponent>();
        machine._id = id++;
        machine._guestBuilding = Point("GuestSeat", root->GetTransform().Position());
        auto& pile = GameObject::Create("MoneyPile")->AddComponent<BunchOfMoney>();
        pile.dollarsTemplate = PACK;
        pile.zone = Point("MoneyZone", root->GetTransform().Position());
        machine._packMoney = &pile;
        // These two calls bring the machine to its built state before any model is constructed.
        machine.Active(50, 1, meta.GetSpeedTimeBusy(), 10.0f, TypeCurrency::Dollar);
        machine.Completed();
        auto& path = GameObject::Create("GuestPath")->AddComponent<Engine::SmoothPath>();
        path.SetWaypoints({{{2.0f, 0.0f, 4.0f}}, {root->GetTransform().Position()}});
        trainers.push_back({&path, &machine});
    }
    // The queue and the model get the same waiting places, so they agree on where guests stand.
    const std::vector<Engine::Vector3> spots = {{0, 0, 3}, {0, 0, 2}, {0, 0, 1}};
    WaitingQueue queue(meta.GetGameObject().GetScene(), {}, spots, Point("Entrance", {}));
    Jolvek::MetaConfig* config = meta._metaConfig.Get();

    int64_t trainings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Written from the current time in every round, so the absence is 30 days each time and
        // nothing the last round saved carries over. The two LoadData calls read these files and
        // must follow.
        WriteSaves(names);
        meta.LoadData();
        storage.LoadData();
        // The config object is shared by all rounds, so the bottle figure is set again before each
        // one.
        config->SetBottleMachineStart(float(meta.GetUpgradeCoolerCapacity(0)));
        // Leaves only this round's lines for the count below; otherwise earlier rounds would be
        // added again.
        driver.ClearTrace();
        state.ResumeTiming();

        auto model = std::make_unique<BuildingMetaLocation>(queue, trainers, spots, config, &storage,
                                                            meta._waterMachine.Get(), nullptr, nullptr,
                                                            nullptr, nullptr);

        state.PauseTiming();
        // Adds up the trainings the offline pass reports, as a check that the timed code had work
        // to do.
        for (const auto& line : driver.TraceOf("gym"))
            if (line["event"] == "offline") trainings += line["trainings"].get<int64_t>();
        // The model goes before the guests and packs it created, so it never holds objects that
        // are already destroyed.
        model.reset();
        for (Guest* guest : GameObject::FindObjectsOfType<Guest>(true))
            Engine::Object::Destroy(&guest->GetGameObject());
        for (Dolars_FX* pack : GameObject::FindObjectsOfType<Dolars_FX>(true))
            Engine::Object::Destroy(&pack->GetGameObject());
        // Destroy takes effect as a frame runs, so this step removes the objects before the next
        // round starts.
        driver.StepFrame();
        state.ResumeTiming();
    }
    // Averaged over the iterations: 20000 trainings in 50 rounds would show as 400.
    state.counters["trainings"] = benchmark::Counter(double(trainings), benchmark::Counter::kAvgIterations);
    Engine::Templates::Unregister(GUEST);
    Engine::Templates::Unregister(PACK);
}
// The iteration count is fixed because an automatic one looks at the timed part alone, and the
// costly untimed preparation would be repeated as often. Five repetitions are reported only as
// aggregates such as mean and median.
BENCHMARK(BM_OfflinePassThirtyDaysEveryMachineBuilt)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
