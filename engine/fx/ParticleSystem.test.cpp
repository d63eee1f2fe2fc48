/*
 * Runs particle systems through the test frame loop and checks what can be seen from outside: live
 * counts, particle copies and the playback flags. MakeSystem supplies a world-space system that
 * stays idle unless asked to play on awake, so a test decides when particles appear, by Emit, Play
 * or activation. Time passes only when a test steps frames, which makes the expected counts and
 * positions plain arithmetic on rate, velocity and lifetime. Seeker covers the read, edit and
 * write-back path that game code uses on live particles.
 */
#include "engine/fx/ParticleSystem.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// Pulls every live particle toward a point each frame and kills it on arrival,
// the way reward effects fly particles to a counter.
class Seeker : public Behaviour {
public:
    // Must be set before the first frame is stepped, as LateUpdate uses it without a null check.
    ParticleSystem* system = nullptr;
    Vector3 target;
    int arrived = 0;
    // Works on copies: nothing changes in the system until SetParticles writes them back. Running
    // in LateUpdate means the system has already moved and aged its particles for this frame.
    void LateUpdate() override {
        // Also the limit on particles that survive a frame: SetParticles replaces the whole live
        // set, so those beyond the first 50 would be dropped.
        std::array<Particle, 50> buffer;
        int n = system->GetParticles(buffer);
        for (int i = 0; i < n; ++i) {
            Particle& p = buffer[size_t(i)];
            float age = p.Age();
            // Cubing makes the pull start gently: an age of 0.5 covers 0.125 of the remaining way,
            // and from 1 on the factor is 1 and the particle lands exactly on the target.
            float f = Mathf::Clamp01(age * age * age);
            p.SetPosition(p.Position() + (target - p.Position()) * f);
            // Compares squared distance, so arrival means within about 0.32 units.
            if ((target - p.Position()).SqrMagnitude() < 0.1f) {
                p.SetRemainingLifetime(0.0f);
                ++arrived;
            }
        }
        // Passes n, not the buffer size, so the unused default entries don't become particles.
        // Those given zero lifetime die here, which keeps them from being counted again next
        // frame.
        system->SetParticles(buffer, n);
    }
};

class ParticleSystemTest : public Testing::EngineTest {
protected:
    // The game object owns the component, so the reference holds only while that object lives.
    // Play on awake is set before any frame is stepped, in time for the system's first start.
    ParticleSystem& MakeSystem(bool playOnAwake = false) {
        auto* go = GameObject::Create("Fx");
        auto& ps = go->AddComponent<ParticleSystem>();
        ps.SetPlayOnAwake(playOnAwake);
        ps.SetSimulationSpace(ParticleSystemSimulationSpace::World);
        return ps;
    }
};

TEST_F(ParticleSystemTest, ParticlePulledTowardAPointArrivesAndDies) {
    auto& ps = MakeSystem();
    ps.SetRateOverTime(0);
    // The params below leave startLifetime unset, so this value applies and leaves ample time for
    // the flight.
    ps.SetStartLifetime(10.0f);
    auto& seeker = GameObject::Create("Seeker")->AddComponent<Seeker>();
    seeker.system = &ps;
    seeker.target = Vector3(4, 2, 0);
    EmitParams params;
    params.position = Vector3::Zero();
    params.velocity = Vector3::Zero();
    ps.Emit(params, 1);
    ASSERT_EQ(ps.ParticleCount(), 1);

    bool arrived = Driver().StepUntil([&] { return seeker.arrived > 0; }, 600);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(seeker.arrived, 1);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_LT(Engine::Time::GameTime(), 10.0f);  // long before its lifetime ran out
}

TEST_F(ParticleSystemTest, ParticlesMoveWithTheirVelocityAndDieAtTheEndOfTheirLifetime) {
    auto& ps = MakeSystem();
    EmitParams params;
    params.position = Vector3(1, 0, 0);
    params.velocity = Vector3(0, 0, 2);
    params.startLifetime = 1.0f;
    ps.Emit(params, 1);
    // The system never plays here, yet its particles still move and age: 0.5 s at 2 units/s gives
    // z = 1, with 0.5 s of life left.
    StepSeconds(0.5f, 0.05f);
    std::array<Particle, 4> buffer;
    ASSERT_EQ(ps.GetParticles(buffer), 1);
    EXPECT_NEAR(buffer[0].Position().z, 1.0f, 1e-3f);
    EXPECT_NEAR(buffer[0].RemainingLifetime(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(buffer[0].StartLifetime(), 1.0f);
    // Brings the age to 1.05 s, a step past the lifetime, so rounding can't leave the particle
    // alive.
    StepSeconds(0.55f, 0.05f);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayEmitsAtItsRateAndStopClearsOnlyWhenAsked) {
    auto& ps = MakeSystem();
    ps.SetRateOverTime(20);
    // Longer than the 1.5 s stepped below, so no particle dies of age and the count changes only
    // by emission or clearing.
    ps.SetStartLifetime(5.0f);
    EXPECT_FALSE(ps.IsPlaying());
    StepFrames(5);
    EXPECT_EQ(ps.ParticleCount(), 0);  // not playing on awake

    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    StepSeconds(1.0f, 0.05f);
    // 20 per second for 1 s; the tolerance of 1 allows for a particle still accumulating at the
    // end.
    EXPECT_NEAR(ps.ParticleCount(), 20, 1);

    ps.Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_FALSE(ps.IsPlaying());
    int kept = ps.ParticleCount();
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(ps.ParticleCount(), kept);  // alive, no new ones

    ps.Play();
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsStopped());
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsPlayingWhenItsLastParticleDies) {
    auto& ps = MakeSystem();
    ps.SetLoop(false);
    ps.SetDuration(1.0f);
    ps.SetRateOverTime(0);
    // The first burst fires inside Play, before any step. By 0.6 s its three particles have died
    // at 0.5 s and the second burst's two are alive; by 1.6 s those are gone too and the 1 s
    // duration has passed.
    ps.SetBursts({{0.0f, 3}, {0.5f, 2}, {2.0f, 5}});  // the last one is past the duration
    ps.SetStartLifetime(0.5f);
    ps.Play();
    EXPECT_EQ(ps.ParticleCount(), 3);
    StepSeconds(0.6f, 0.05f);
    EXPECT_EQ(ps.ParticleCount(), 2);
    EXPECT_TRUE(ps.IsPlaying());
    StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsBeforeTheFirstFrameAndOnReEnable) {
    auto& ps = MakeSystem(true);
    ps.SetRateOverTime(0);
    ps.SetBursts({{0.0f, 4}});
    StepFrame();
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 4);
    // Disabling clears the particles, and enabling replays from time 0, so the burst is back
    // without a frame being stepped.
    ps.GetGameObject().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.GetGameObject().SetActive(true);
    EXPECT_EQ(ps.ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, StartColourFromARandomPointOfAGradientStaysInsideIt) {
    auto& ps = MakeSystem();
    // Red falls as blue rises, so r + b is 1 at any point: a quarter of the way along gives 0.75
    // and 0.25.
    MinMaxGradient colour(Gradient({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}}));
    colour.SetMode(ParticleSystemGradientMode::RandomColor);
    ps.SetStartColor(colour);
    ps.Emit(20);
    std::array<Particle, 20> buffer;
    ASSERT_EQ(ps.GetParticles(buffer), 20);
    bool varied = false;
    for (auto& p : buffer) {
        Color c = p.StartColor();
        EXPECT_NEAR(c.r + c.b, 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(c.g, 0.0f);
        varied |= Mathf::Abs(c.r - buffer[0].StartColor().r) > 0.01f;
    }
    EXPECT_TRUE(varied);
}

TEST_F(ParticleSystemTest, LocalSpaceParticlesFollowTheObject) {
    auto& ps = MakeSystem();
    ps.SetSimulationSpace(ParticleSystemSimulationSpace::Local);
    EmitParams params;
    params.position = Vector3(0, 1, 0);
    params.velocity = Vector3::Zero();
    ps.Emit(params, 1);
    // Moving the object leaves the stored local position (0, 1, 0) alone; the switch to world
    // space then applies the transform and gives (10, 1, 0). No frame runs in between.
    ps.GetTransform().SetPosition(Vector3(10, 0, 0));
    ps.SetSimulationSpace(ParticleSystemSimulationSpace::World);
    std::array<Particle, 1> buffer;
    ASSERT_EQ(ps.GetParticles(buffer), 1);
    EXPECT_EQ(buffer[0].Position(), Vector3(10, 1, 0));
}

TEST_F(ParticleSystemTest, RendererMaterialCarriesNamedColours) {
    auto& renderer = MakeSystem().GetGameObject().AddComponent<ParticleSystemRenderer>();
    EXPECT_EQ(renderer.Material(), nullptr);
    renderer.SetMaterial(std::make_shared<ParticleMaterial>("Splash"));
    // Material() hands out the shared instance, so a colour set through one call is seen by the
    // next.
    renderer.Material()->SetColor("_TintColor", Color::Green());
    EXPECT_EQ(renderer.Material()->GetColor("_TintColor"), Color::Green());
    EXPECT_TRUE(renderer.Material()->HasProperty("_TintColor"));
}

}  // namespace
}  // namespace Engine
