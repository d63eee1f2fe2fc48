// Drawing one frame of the game at the phone's 1080 x 1920 in software: the
// first level loaded with its start panel, the scene from the main camera and
// the interface on top (target: at most 8 ms).
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/ContentDir.h"
#include "app/Host.h"
#include "engine/core/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"

namespace {

void BM_DrawLevelFrame(benchmark::State& state) {
    Engine::Testing::TempDirectory dir;
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.quiet = true;
    options.contentDir = Jolvo::Host::ContentDir::BuiltIn();
    std::ostringstream out, err;
    int status = Jolvo::Host::RunPlay(options, out, err, {}, [&](const std::function<bool()>& step) {
        for (int i = 0; i < 2 * options.fps; ++i)
            if (!step()) return i;
        Engine::Screen::SetResolution(1080, 1920);
        if (!step()) return 2 * options.fps;  // the interface laid out for that screen
        Engine::Render::Framebuffer picture(1080, 1920);
        Engine::Render::FrameRenderer renderer;
        for (auto _ : state) {
            renderer.Draw(picture);
            benchmark::DoNotOptimize(picture.Pixels().data());
        }
        return 2 * options.fps;
    });
    Engine::PlayerPrefs::Abandon();
    if (status != 0) state.SkipWithError(("jolvo play failed: " + err.str()).c_str());
}
BENCHMARK(BM_DrawLevelFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
