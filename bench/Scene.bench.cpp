// Scene facilities at gym scale: planning a path across a floor with 40
// obstacles (the first plan builds the corner graph), 30 agents walking, and
// a particle system keeping 1,000 particles alive.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/FrameDriver.h"

using namespace Engine;

namespace {
// A 60 x 60 floor with an 8 x 5 grid of 2 x 2 pillars.
NavArea Gym() {
    std::vector<NavArea::Polygon> pillars;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 5; ++j) {
            // Centres run from -24 to 25 in x (step 7) and from -20 to 20 in z (step 10), so each
            // pillar stays inside the floor's ±30 edge with room to walk around it.
            float x = -24.0f + float(i) * 7.0f, z = -20.0f + float(j) * 10.0f;
            pillars.push_back({{x - 1, z - 1}, {x + 1, z - 1}, {x + 1, z + 1}, {x - 1, z + 1}});
        }
    return NavArea(0.0f, {{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}}}, std::move(pillars));
}

void BM_NavPlanCold(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the loop on purpose: a reused area would keep its corner graph, and only
        // the first pass would be cold. The time therefore includes building the area itself.
        NavArea area = Gym();
        benchmark::DoNotOptimize(area.CalculatePath({-28, 0, -28}, {28, 0, 28}, 0.5f));
    }
}
BENCHMARK(BM_NavPlanCold)->Unit(benchmark::kMillisecond);

void BM_NavPlanWarm(benchmark::State& state) {
    NavArea area = Gym();
    // These two untimed plans leave the corner graph built and the measured route already planned
    // once, so the loop times repeat planning only.
    area.CalculatePath({0, 0, 0}, {1, 0, 1}, 0.5f);
    area.CalculatePath({-28, 0, -28}, {28, 0, 28}, 0.5f);
    for (auto _ : state) benchmark::DoNotOptimize(area.CalculatePath({-28, 0, -28}, {28, 0, 28}, 0.5f));
}
BENCHMARK(BM_NavPlanWarm)->Unit(benchmark::kMicrosecond);

void BM_AgentsWalking(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Testing::FrameDriver driver;
    NavMesh::SetArea(std::make_shared<const NavArea>(Gym()));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        auto* go = GameObject::Create("Guest");
        // The agents start in a row from x = -28 to -13.5 at z = -28, clear of the first pillars,
        // whose near edge is at z = -21.
        go->GetTransform().SetPosition(Vector3(-28.0f + float(i) * 0.5f, 0, -28));
        agents.push_back(&go->AddComponent<NavMeshAgent>());
    }
    driver.StepFrame();
    // Every 2 s the agents turn for the other side of the floor.
    int frame = 0;
    for (auto _ : state) {
        // 120 frames of 1/60 s make 2 s. Frame 0 sends the agents to x = 28, frame 120 to -28,
        // frame 240 to 28 again. The frames that set destinations are timed too, so their cost is
        // spread over the average.
        if (frame % 120 == 0) {
            float x = (frame / 120) % 2 == 0 ? 28.0f : -28.0f;
            // Targets are 1.5 apart in z, from -28 to 15.5, so no two agents head for the same
            // point.
            for (size_t i = 0; i < agents.size(); ++i)
                agents[i]->SetDestination(Vector3(x, 0, -28.0f + float(i) * 1.5f));
        }
        ++frame;
        Runtime::Frame(1.0f / 60.0f);
    }
    // The area is set process-wide, so it is cleared here to keep it from the benchmarks that run
    // next.
    NavMesh::Reset();
}
BENCHMARK(BM_AgentsWalking)->Unit(benchmark::kMicrosecond);

void BM_Particles(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Testing::FrameDriver driver;
    auto& ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    ps.SetMaxParticles(1000);
    // 500 particles a second living 2 s settle at 1,000 alive, which is also the maximum set
    // above; change the three values together.
    ps.SetRateOverTime(500.0f);
    ps.SetStartLifetime(2.0f);
    // Runs longer than one lifetime, so the count has levelled off before timing starts.
    driver.StepSeconds(2.5f);
    for (auto _ : state) Runtime::Frame(1.0f / 60.0f);
    // Reports the final count, which shows whether the run really held the intended load.
    state.counters["particles"] = double(ps.ParticleCount());
}
BENCHMARK(BM_Particles)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
