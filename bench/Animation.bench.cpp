// Per-frame cost of animators, tweens and renderer visibility at the scale of
// a busy level: 100 animated characters with events, 500 tweens, 500 renderers.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/FrameDriver.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {
// Two looping states joined by one trigger each way, with a 0.1 blend. Only the Run clip carries
// an event, so Step is raised by characters that have been triggered into Run.
std::shared_ptr<AnimatorController> Controller() {
    return AnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "Run", "type": "trigger"}, {"name": "Stop", "type": "trigger"}],
        "clips": [{"name": "Idle", "length": 1, "loop": true},
                  {"name": "Run", "length": 0.5, "loop": true, "events": [{"function": "Step", "time": 0.2}]}],
        "layers": [{"states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run"}],
                    "transitions": [{"from": "Idle", "to": "Run", "duration": 0.1, "conditions": [{"parameter": "Run"}]},
                                    {"from": "Run", "to": "Idle", "duration": 0.1, "conditions": [{"parameter": "Stop"}]}]}]})"),
                                        "bench");
}

// Builds the whole level once, then times one 0.02 s frame per iteration, so the figure covers
// animators, tweens and renderers together.
void BM_AnimatorsTweensRenderers(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Testing::FrameDriver driver;
    auto controller = Controller();
    std::vector<Animator*> animators;
    int steps = 0;
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("Character");
        auto& a = go->AddComponent<Animator>();
        a.SetRuntimeAnimatorController(controller);
        go->AddComponent<AnimationEventReceiver>().Register("Step", [&steps] { ++steps; });
        animators.push_back(&a);
    }
    // Gives the renderers a view to be tested against; the setting is static, so it is cleared
    // again at the end.
    Renderer::SetMainCamera(CameraView{});
    for (int i = 0; i < 500; ++i) {
        auto* go = GameObject::Create("Coin");
        // The two remainders repeat together every 100 coins, so the 500 coins share 100 places,
        // five on each: coins 0 and 100 both stand at (-10, 0, 0).
        go->GetTransform().SetPosition({float(i % 20) - 10.0f, 0.0f, float(i % 50)});
        go->AddComponent<MeshRenderer>();
        Tweens::LocalRotate(go->GetTransform(), {0.0f, 180.0f, 0.0f}, 1.0f)
            .SetLoops(-1, LoopType::Incremental);
    }
    // Takes the work of the objects' first frame out of the timing.
    driver.StepFrame(0.02f);
    int frame = 0;
    for (auto _ : state) {
        // Every 30 frames (0.6 s) all animators change state in the same frame: Run at frame 30,
        // Stop at 60, Run at 90. The figure therefore includes blends as well as steady playback.
        if (++frame % 30 == 0)
            for (auto* a : animators) a->SetTrigger(frame % 60 == 0 ? "Stop" : "Run");
        Runtime::Frame(0.02f);
    }
    benchmark::DoNotOptimize(steps);
    Renderer::SetMainCamera(std::nullopt);
}
BENCHMARK(BM_AnimatorsTweensRenderers);
}  // namespace

BENCHMARK_MAIN();
