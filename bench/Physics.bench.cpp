// The physics step and a ray cast in a runner-sized world: one dynamic capsule
// on the ground, 300 static boxes and 100 triggers. BM_Raycast is a 4 m ground
// ray (as the runner casts them); BM_RaycastForward50m crosses about 50 boxes.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

using namespace Engine;

namespace {

// The driver is declared first, so it is constructed before the constructor body creates any game
// object. Each benchmark builds its own World outside its timed loop.
struct World {
    Testing::FrameDriver driver;
    Rigidbody* runner = nullptr;
    World() {
        Log::SetConsoleEnabled(false);
        // The fixed seed gives the same layout on each run, so timings can be compared.
        Random random(7);
        auto box = [](const char* name, Vector3 at, Vector3 size, bool trigger) {
            GameObject* go = GameObject::Create(name);
            go->GetTransform().SetPosition(at);
            auto& b = go->AddComponent<BoxCollider>();
            b.SetSize(size);
            b.SetIsTrigger(trigger);
        };
        // Centred at -0.5 with height 1, so the top face lies at y = 0; in z it spans -10 to 310,
        // beyond the last obstacle at 299.
        box("Ground", Vector3(0, -0.5f, 150), Vector3(10, 1, 320), false);
        // Starts at 1: 299 obstacles plus the ground make the 300 static boxes.
        for (int i = 1; i < 300; ++i)
            box("Obstacle", Vector3(random.Range(-4.0f, 4.0f), 0.5f, float(i)), Vector3(1, 1, 0.5f), false);
        for (int i = 0; i < 100; ++i)
            box("Pickup", Vector3(random.Range(-4.0f, 4.0f), 1.0f, 3.0f * float(i) + 1.5f),
                Vector3(0.5f, 0.5f, 0.5f), true);
        GameObject* go = GameObject::Create("Runner");
        go->GetTransform().SetPosition(Vector3(0, 0.01f, 0.5f));
        auto& capsule = go->AddComponent<CapsuleCollider>();
        capsule.SetCenter(Vector3(0, 1, 0));
        runner = &go->AddComponent<Rigidbody>();
        runner->SetFreezeRotation(true);
        // Ten steps of 0.02 s let the capsule drop its 0.01 and settle before anything is timed.
        driver.StepFrames(10, 0.02f);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        // A resting body could fall asleep and leave the step with less to do, so it is woken
        // before each one.
        world.runner->WakeUp();
        Physics::Simulate();
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    World world;
    RaycastHit hit;
    float x = -3.5f;
    for (auto _ : state) {
        // Sweeps x across the lane in steps of 0.01 and wraps after 3.5, about 700 different rays,
        // so the result does not hang on one spot. From y = 3 a 4 m ray ends at y = -1, below the
        // ground's top.
        x = x > 3.5f ? -3.5f : x + 0.01f;
        benchmark::DoNotOptimize(Physics::Raycast(Vector3(x, 3, 50), Vector3::Down(), hit, 4.0f));
    }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kNanosecond);

void BM_RaycastForward50m(benchmark::State& state) {
    World world;
    RaycastHit hit;
    // The ray runs at the height of the obstacles' centres, which stand 1 m apart in z; the 50th
    // begins at 49.75, just within reach.
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast(Vector3(0, 0.5f, 0), Vector3::Forward(), hit, 50.0f));
}
BENCHMARK(BM_RaycastForward50m)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
