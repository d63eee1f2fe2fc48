// Generating one level from the shipped segment catalogue (target: at most
// 1 ms). The config's lists and type-use counts carry from level to level, as
// they do over a session of generated levels; laying is left out (a level
// object's segments are created asynchronously over the next frames).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/flow/LevelGenerator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

void BM_GenerateLevel(benchmark::State& state) {
    const char* dir = std::getenv("JOLVO_CONTENT_DIR");
    Engine::Application::SetContentPath(dir ? dir : JOLVO_SOURCE_CONTENT_DIR);
    Engine::Log::SetConsoleEnabled(false);
    auto handle = Engine::Assets::LoadAsset<LevelSegmentsConfig>("Settings/LevelSegmentsConfig");
    if (!handle.Result()) {
        state.SkipWithError("Settings/LevelSegmentsConfig cannot be loaded");
        return;
    }
    LevelSegmentsConfig& config = *handle.Result();
    Engine::Random random(12345u);
    size_t laid = 0;
    for (auto _ : state) {
        LevelGenerator generator(config, random, "Bench",
                                 [&laid](const SegmentLevelAddressed&, bool) { ++laid; });
        generator.Generate();
        benchmark::DoNotOptimize(laid);
    }
    state.counters["segments/level"] =
        benchmark::Counter(double(laid) / double(state.iterations()), benchmark::Counter::kDefaults);
    handle.Release();
}
BENCHMARK(BM_GenerateLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
