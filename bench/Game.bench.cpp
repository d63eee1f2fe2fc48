// The game scene's frame as the host runs it: the level loaded and the start
// panel open, waiting for the tap; and after the tap that starts the level,
// with the character running it (targets: 10 and 20 microseconds).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ContentDir.h"
#include "app/Host.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"

namespace {
// Plays the game from its first scene, runs `warmUpSeconds` of game time, then
// one frame per benchmark iteration.
void PlayGame(benchmark::State& state, const std::string& script, double warmUpSeconds) {
    Engine::Testing::TempDirectory dir;
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.quiet = true;
    options.contentDir = Jolvo::Host::ContentDir::BuiltIn();
    if (!script.empty()) {
        options.scriptFile = (std::filesystem::path(dir.Path()) / "script.txt").string();
        std::ofstream(options.scriptFile) << script;
    }
    std::ostringstream out, err;
    int status = Jolvo::Host::RunPlay(options, out, err, {}, [&](const std::function<bool()>& step) {
        int frames = 0;
        for (int i = 0; i < int(warmUpSeconds * options.fps); ++i, ++frames)
            if (!step()) return frames;
        for (auto _ : state) {
            if (!step()) {
                state.SkipWithError("the run stopped");
                break;
            }
            ++frames;
        }
        return frames;
    });
    Engine::PlayerPrefs::Abandon();
    if (status != 0) state.SkipWithError(("jolvo play failed: " + err.str()).c_str());
}

void BM_GameFrameStartPanel(benchmark::State& state) {
    PlayGame(state, "", 2.0);
}
BENCHMARK(BM_GameFrameStartPanel)->Unit(benchmark::kMicrosecond);

// The tap at 1.5 s starts the level; the character runs from then on. 20 s
// of frames, well inside a level, so that the figure is the run's and not
// the level's end.
void BM_GameFrameRunning(benchmark::State& state) {
    PlayGame(state, "1.5 tap 540 960\n", 3.0);
}
BENCHMARK(BM_GameFrameRunning)->Unit(benchmark::kMicrosecond)->Iterations(1200)->Repetitions(5);
}  // namespace

BENCHMARK_MAIN();
