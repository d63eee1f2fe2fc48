// The frame loop's overhead per behaviour callback, and Instantiate plus Destroy of a template.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "engine/testing/FrameDriver.h"

using namespace Engine;

namespace {
// Does next to nothing in its callbacks, so the measured time is the loop's own dispatch.
struct Ticker : Behaviour {
    int updates = 0, fixed = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
};

// Never finishes: it counts once per resume and waits for the next frame. The counter is held by
// reference and must outlive the routine.
Routine Spin(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame();
    }
}

// The counter divides the elapsed seconds by the callbacks made, so its value is in seconds: a
// frame of 33 µs over 3300 callbacks shows as 10n.
void BM_FrameLoop(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Testing::FrameDriver driver;
    int routineTicks = 0, timerTicks = 0;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 1000; ++i) tickers.push_back(&GameObject::Create("ticker")->AddComponent<Ticker>());
    for (int i = 0; i < 200; ++i) tickers[size_t(i)]->StartCoroutine(Spin(routineTicks));
    // At 0.02 s a frame, a 0.1 s timer is due about every fifth frame; in the others it costs only
    // the check.
    for (int i = 0; i < 100; ++i) Timers::Every(0.1f, [&] { ++timerTicks; });
    driver.StepFrame(0.02f);
    for (auto _ : state) Runtime::Frame(0.02f);  // one fixed step per frame
    // Per frame: 1000 FixedUpdate + 1000 Update + 1000 LateUpdate visits, 200 routine resumes, 100 timers.
    state.counters["ns_per_callback"] = benchmark::Counter(
        double(state.iterations()) * 3300.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(routineTicks + timerTicks);
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

// Each round builds and removes a tree of ten objects, a root and nine children, with a Ticker on
// each.
void BM_InstantiateDestroy(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Testing::FrameDriver driver;
    Templates::Register("Ten", [](Scene& s) {
        GameObject* root = GameObject::Create("root", &s);
        root->AddComponent<Ticker>();
        for (int i = 0; i < 9; ++i)
            GameObject::CreateChild("part", root->GetTransform())->AddComponent<Ticker>();
        return root;
    });
    // Bystanders: work that grows with the number of objects in the scene shows up in the figure.
    for (int i = 0; i < 1000; ++i) GameObject::Create("other");
    for (auto _ : state) {
        GameObject* go = Instantiate("Ten");
        // No frame runs inside the loop, so a removal put off to the frame's end would let the
        // trees pile up.
        Object::DestroyImmediate(go);
    }
}
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
