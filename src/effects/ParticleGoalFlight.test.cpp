/*
 * Runs reward flights in a small scene, frame by frame, and checks particle counts, icon scale and
 * the ownership of the dollar pop. Build sets up a coin counter, its icon and a flight, then emits
 * particles that only the pull can move. The dollar test makes its own counter and two flights,
 * because the flag it examines is shared between them.
 */
#include "effects/ParticleGoalFlight.h"

#include <gtest/gtest.h>

#include "core/saves/SavesTestStore.h"
#include "effects/ParticleSystem3DTargetGoal_FX.h"
#include "effects/ParticleSystemDollarsGoal_FX.h"
#include "effects/ParticleSystemGoal_FX.h"
#include "engine/scene/GameObject.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class RewardFlightTest : public Modules::Saves::SavesTestStore {
protected:
    // A coin counter with its icon at `iconAt`, and a flight of particles emitted at `from`.
    void Build(Vector3 iconAt, Vector3 from, int count) {
        auto* counterObject = GameObject::Create("Coins");
        counter = &counterObject->AddComponent<CoinsCounter>();
        counter->text = &counterObject->AddComponent<Engine::Text>();
        icon = GameObject::CreateChild("Icon", counterObject->GetTransform());
        icon->GetTransform().SetPosition(iconAt);
        counter->_coinPosition = &icon->GetTransform();
        auto* fx = GameObject::Create("CoinsFlight");
        fx->GetTransform().SetPosition(from);
        system = &fx->AddComponent<Engine::ParticleSystem>();
        system->SetPlayOnAwake(false);
        system->SetSimulationSpace(Engine::ParticleSystemSimulationSpace::World);
        // No start speed and no shape radius: the particles are born in one spot and stay there
        // unless the flight pulls them.
        system->SetStartSpeed(0.0f);
        system->SetStartLifetime(1.0f);
        system->SetShapeRadius(0.0f);
        flight = &fx->AddComponent<ParticleSystemGoal_FX>();
        flight->particleSystem1 = system;
        // One frame passes before emitting, so the flight has started, found its counter and
        // recorded the icon's scale of one before a particle can arrive.
        StepFrame();
        Engine::EmitParams at;
        at.position = from;
        system->Emit(at, count);
    }
    CoinsCounter* counter = nullptr;
    GameObject* icon = nullptr;
    Engine::ParticleSystem* system = nullptr;
    ParticleSystemGoal_FX* flight = nullptr;
};

TEST_F(RewardFlightTest, CoinsFlyToTheCounterAndPopItsIconOnArrival) {
    Modules::Saves::Saves::SoftCurrency().SetValue(120);
    Build(Vector3(10.0f, 5.0f, 0.0f), Vector3::Zero(), 3);
    StepFrames(20);  // a third of their life: pulled a little
    ASSERT_EQ(system->ParticleCount(), 3);
    EXPECT_EQ(icon->GetTransform().LocalScale(), Vector3::One()) << "nothing has arrived";
    // The count would also fall to zero at the end of the particles' life, so the icon's scale
    // below is what shows an arrival.
    StepFrames(45);
    EXPECT_EQ(system->ParticleCount(), 0) << "all arrived before their life ran out";
    EXPECT_GT(icon->GetTransform().LocalScale().x, 1.0f) << "the last arrival popped the icon";
    EXPECT_LE(icon->GetTransform().LocalScale().x, 1.7f) << "a pop sets the scale, it does not grow it";
    EXPECT_EQ(counter->text->GetText(), "120");
    StepFrames(30);
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "eased back to rest";
}

TEST_F(RewardFlightTest, BornAtTheTargetDiesAtOnceAndDisablingLeavesTheIconAtRest) {
    Build(Vector3(1.0f, 1.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f), 4);
    StepFrame();
    EXPECT_EQ(system->ParticleCount(), 0) << "inside the arrival distance from birth";
    // A frame of 1/60 s eases 20/60, a third, of the 0.7 excess. That leaves about 1.467, which is
    // 0.233 below 1.7 and just inside the tolerance of 0.238.
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 1.7f, 0.7f * 0.34f) << "popped once to 1.7, easing";
    // No frame is stepped after this, so the scales checked next come from disabling itself and
    // not from easing.
    flight->SetEnabled(false);
    EXPECT_EQ(icon->GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(counter->GetTransform().LocalScale(), Vector3::One());
}

// Both flights start in the same frame, and the one created first takes the flag.
TEST_F(RewardFlightTest, OnlyTheFirstDollarFlightOwnsThePop) {
    auto* counterObject = GameObject::Create("Dollars");
    auto& dollars = counterObject->AddComponent<DollatsCounter>();
    dollars.text = &counterObject->AddComponent<Engine::Text>();
    dollars._dollarPosition = &GameObject::CreateChild("Icon", counterObject->GetTransform())->GetTransform();
    auto& first = GameObject::Create("First")->AddComponent<ParticleSystemDollarsGoal_FX>();
    auto& second = GameObject::Create("Second")->AddComponent<ParticleSystemDollarsGoal_FX>();
    StepFrame();
    EXPECT_TRUE(ParticleSystemDollarsGoal_FX::_isScale);
    EXPECT_TRUE(first._localScale);
    EXPECT_FALSE(second._localScale);
    // The follower goes first, while the owner still holds the flag. In the other order the flag
    // would already be false and show nothing about the follower.
    second.SetEnabled(false);
    EXPECT_TRUE(ParticleSystemDollarsGoal_FX::_isScale) << "a follower leaves the flag";
    first.SetEnabled(false);
    EXPECT_FALSE(ParticleSystemDollarsGoal_FX::_isScale) << "the owner clears it";
}

}  // namespace
