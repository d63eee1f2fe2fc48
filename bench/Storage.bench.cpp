// The preference store's write plus flush at 200 keys, and a save and a load
// of a save file holding a 100-element record (files in a temporary directory,
// each flush and save written atomically with its fsync calls).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/saves/Serializer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/BinaryFormatter.h"
#include "engine/storage/PosixFileSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TempDirectory.h"

using namespace Engine;

namespace {

struct Dollar {
    std::string guid;
    int32_t idTraining = 0;
    float x = 0, y = 0, z = 0;
    int32_t Cost = 0;
};

struct Dollars {
    std::vector<Dollar> DollarDataList;
};

// Ties both structs to the type and field names used by the format. It has to run before a record
// is saved, loaded or serialized, so each benchmark that does so calls it itself and still works
// when a filter selects it alone. It may therefore run several times in one process.
void Register() {
    RecordType<Dollar>::Register(
        "Jolvo.Bench.DollarData",
        {Field("guid", &Dollar::guid), Field("idTraining", &Dollar::idTraining), Field("x", &Dollar::x),
         Field("y", &Dollar::y), Field("z", &Dollar::z), Field("Cost", &Dollar::Cost)});
    RecordType<Dollars>::Register("Jolvo.Bench.SaveDollarsDatas",
                                  {Field("DollarDataList", &Dollars::DollarDataList)});
}

Dollars HundredElements() {
    Dollars d;
    // The index is appended to the guid, so the texts all differ. Element 14, for example, has
    // idTraining 2, x 7, z -14 and Cost 350.
    for (int i = 0; i < 100; ++i)
        d.DollarDataList.push_back({"0f8fad5b-d9cb-469f-a165-70867728950e" + std::to_string(i), i % 12,
                                    float(i) * 0.5f, 0.1f, -float(i), 25 * i});
    return d;
}

void BM_PreferenceWriteAndFlushAt200Keys(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Testing::TempDirectory dir;
    PreferenceStore store(dir.File("prefs.json"));
    for (int k = 0; k < 200; ++k) store.SetInt("Key" + std::to_string(k), k);
    store.SetString("SelectedStoreItem", "skin_07");
    // Writes the starting keys before the loop, so the first timed flush has only the new Level
    // value to add to what is already stored.
    store.Flush();
    int32_t value = 0;
    for (auto _ : state) {
        // The value grows on each pass, so there is a real change to write every time.
        store.SetInt("Level", ++value);
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
}
// Disk flush times vary from run to run, so the benchmark is repeated and only the aggregates,
// such as mean and median, are printed.
BENCHMARK(BM_PreferenceWriteAndFlushAt200Keys)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SaveOf100Elements(benchmark::State& state) {
    Register();
    Testing::TempDirectory dir;
    // The serializer is given only a name, so the data path decides where the file lands; it must
    // point at the temporary directory before the first save.
    Application::SetPersistentDataPath(dir.Path());
    Dollars record = HundredElements();
    for (auto _ : state)
        if (!Modules::Saves::Serializer::Save("DataDollar", record)) state.SkipWithError("save failed");
    // The path is process-wide and dir goes out of scope next, so it must not stay pointed there.
    Application::SetPersistentDataPath(".");
}
BENCHMARK(BM_SaveOf100Elements)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same save on a file system whose flushes to the disk return at once:
// the part of the save that is not waiting for the disk.
struct NoDiskWait : PosixFileSystem {
    // Both overrides report success without syncing. The rest is inherited, so files are still
    // really written; only the guarantee that they have reached the disk is given up, which suits
    // measurement and nothing else.
    bool SyncFile(int, std::string*) override { return true; }
    bool SyncDirectory(const std::string&, std::string*) override { return true; }
};

void BM_SaveOf100ElementsWithoutDiskWait(benchmark::State& state) {
    // The replacement must be in place before the save benchmark runs, since that function is
    // reused unchanged and picks up whichever file system is current.
    FileSystem::SetCurrent(std::make_shared<NoDiskWait>());
    BM_SaveOf100Elements(state);
    // Takes the replacement out again; otherwise later benchmarks in the process would also skip
    // the disk wait.
    FileSystem::SetCurrent(nullptr);
}
BENCHMARK(BM_SaveOf100ElementsWithoutDiskWait)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadOf100Elements(benchmark::State& state) {
    Register();
    Testing::TempDirectory dir;
    Application::SetPersistentDataPath(dir.Path());
    // Saved once outside the loop, so only reading and decoding are timed.
    Modules::Saves::Serializer::Save("DataDollar", HundredElements());
    for (auto _ : state) {
        auto loaded = Modules::Saves::Serializer::Load<Dollars>("DataDollar");
        // The size check makes an incomplete record count as a failure, not as a fast load.
        if (!loaded || loaded->DollarDataList.size() != 100) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded);
    }
    Application::SetPersistentDataPath(".");
}
BENCHMARK(BM_LoadOf100Elements)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The format alone, without the file: what the save and the load cost in memory.
void BM_Serialize100Elements(benchmark::State& state) {
    Register();
    Dollars record = HundredElements();
    for (auto _ : state) benchmark::DoNotOptimize(BinaryFormatter::Serialize(record));
}
BENCHMARK(BM_Serialize100Elements)->Unit(benchmark::kMicrosecond);

void BM_Deserialize100Elements(benchmark::State& state) {
    Register();
    // The bytes come from the same registration that decodes them, and are made before timing so
    // that the loop measures decoding alone.
    std::string bytes = BinaryFormatter::Serialize(HundredElements());
    for (auto _ : state) benchmark::DoNotOptimize(BinaryFormatter::Deserialize<Dollars>(bytes));
}
BENCHMARK(BM_Deserialize100Elements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
