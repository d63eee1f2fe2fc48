/*
 * Exercises the command chain on a simulated clock: senders and their gates, handlers with
 * one-shot, cool-down and delay, then movers that turn physics time into a position and a
 * transform. Scenes are built in code, and StepFrame or StepSeconds advances the game between an
 * action and its check. Where Awake has to see the settings, the object is created inactive,
 * configured and then activated. The table-driven tests restart the fixture for each case, because
 * their times count from zero.
 */
#include "effects/SendGameCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/GameCommandHandler.h"
#include "effects/SimpleActivation.h"
#include "effects/SimpleAnimation.h"
#include "effects/SimpleRotator.h"
#include "effects/SimpleScaler.h"
#include "effects/SimpleTransformer.h"
#include "effects/SimpleTranslator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// A handler that counts its performed actions.
class CountingHandler : public GameCommandHandler {
public:
    int performed = 0;
    void PerformInteraction() override { ++performed; }
};

// The sender tests rely on game time starting at zero, since lastSendTime starts there too.
class SendGameCommandTest : public Engine::Testing::EngineTest {};

// One sender meets each gate in turn: too early after the start, accepted, refused as one-shot,
// accepted after Exit, and refused again because Exit does not shorten the cool-down.
TEST_F(SendGameCommandTest, OneShotAndCoolDownAndExitReArms) {
    auto* target = GameObject::Create("Target");
    auto& receiver = target->AddComponent<GameCommandReceiver>();
    std::vector<int> calls;
    receiver.Register(GameCommandType::Activate, [&] { calls.push_back(1); });
    receiver.Register(GameCommandType::Activate, [&] { calls.push_back(2); });
    // Another kind on the same receiver: a 3 in calls would mean that Receive ignored the kind.
    receiver.Register(GameCommandType::Open, [&] { calls.push_back(3); });
    auto* source = GameObject::Create("Sender");
    auto& sender = source->AddComponent<SendGameCommand>();
    // Exit looks for a SimpleTransformer, so this also covers finding one through a derived type.
    auto& mover = source->AddComponent<SimpleTranslator>();
    sender.interactionType = GameCommandType::Activate;
    sender.interactiveObject = &receiver;
    sender.oneShot = true;
    sender.coolDown = 0.5f;
    StepFrame();
    sender.Send();  // the first send comes a cool-down after the start
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.5f);
    // The refused send returned before isTriggered was set; otherwise the one shot would already
    // be used up here.
    sender.Send();
    EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "in registration order, only the kind sent";
    StepSeconds(1.0f);
    sender.Send();  // one-shot: already sent
    EXPECT_EQ(calls.size(), 2u);
    // Sets activate to true, so that the check after Exit sees a real change.
    mover.PerformInteraction();
    sender.Exit();
    EXPECT_FALSE(mover.activate);
    sender.Send();  // re-armed, cool-down passed
    // Each accepted send runs both Activate handlers, so the second one takes the count from 2 to
    // 4.
    EXPECT_EQ(calls.size(), 4u);
    sender.Exit();
    sender.Send();  // re-armed but inside the cool-down
    EXPECT_EQ(calls.size(), 4u);
}

// With a cool-down of 0, two sends at the same instant both pass, because 0 < 0 is false, and each
// leaves its own journal entry.
TEST_F(SendGameCommandTest, EverySendPlaysItsSoundAfterItsDelay) {
    auto* go = GameObject::Create("Door");
    auto& receiver = go->AddComponent<GameCommandReceiver>();
    auto& audio = go->AddComponent<Engine::AudioSource>();
    audio.SetClip("Door_Open");
    auto& sender = go->AddComponent<SendGameCommand>();
    sender.Reset();
    EXPECT_EQ(sender.interactiveObject.Get(), &receiver) << "the authoring default: its own receiver";
    sender.coolDown = 0.0f;
    sender.onSendAudio = &audio;
    sender.audioDelay = 0.3f;
    sender.Send();
    sender.Send();
    ASSERT_EQ(Engine::AudioSource::Journal().size(), 2u);
    // Entry 1 belongs to the second send, so these checks cover a repeated play.
    EXPECT_EQ(Engine::AudioSource::Journal()[1].clip, "Door_Open");
    EXPECT_EQ(Engine::AudioSource::Journal()[1].action, Engine::AudioAction::PlayDelayed);
    EXPECT_EQ(Engine::AudioSource::Journal()[1].delay, 0.3f);
}

class GameCommandHandlerTest : public Engine::Testing::EngineTest {};

// Each step sends at a set time and compares the running total, so a refused command shows as an
// unchanged count.
TEST_F(GameCommandHandlerTest, CommandsReachTheirHandlersAfterOneShotAndCoolDown) {
    struct Step {
        float at;       // game seconds after the start: a command
        int performed;  // actions performed once its delay has run
    };
    struct Case {
        const char* name;
        bool oneShot;
        float coolDown, startDelay;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"no cool-down: every command", false, 0.0f, 0.0f, {{0.1f, 1}, {0.2f, 2}, {0.3f, 3}}},
        {"one-shot: the first only", true, 0.0f, 0.0f, {{0.1f, 1}, {5.0f, 1}}},
        // Performed at 4 (3 + delay 1): the next is accepted only after 6.
        {"cool-down 2, delay 1", false, 2.0f, 1.0f, {{3.0f, 1}, {4.2f, 1}, {5.9f, 1}, {7.0f, 2}}},
        {"the cool-down counts from the start", false, 2.0f, 0.0f, {{1.0f, 0}, {2.5f, 1}}},
        // The flag is set before the cool-down test: the early command uses the one shot up.
        {"a one-shot inside the cool-down is lost", true, 2.0f, 0.0f, {{1.0f, 0}, {3.0f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // a fresh game clock per case
        SetUp();
        auto* go = GameObject::Create("Door");
        auto& receiver = go->AddComponent<GameCommandReceiver>();
        auto& handler = go->AddComponent<CountingHandler>();
        handler.interactionType = GameCommandType::Spawn;
        receiver.Register(GameCommandType::Spawn, handler);  // its Awake registered it for None
        handler.isOneShot = c.oneShot;
        handler.coolDown = c.coolDown;
        handler.startDelay = c.startDelay;
        for (const Step& step : c.steps) {
            // Step times are absolute, so only the remainder is stepped. The previous step ran on
            // for startDelay + 0.05, and the next has to lie beyond that: with delay 1, the step
            // at 3.0 ends near 4.05, before 4.2.
            StepSeconds(step.at - Engine::Time::GameTime());
            receiver.Receive(GameCommandType::Spawn);
            receiver.Receive(GameCommandType::Close);  // no handler of that kind
            // The extra 0.05 lets the delayed action run before it is counted.
            StepSeconds(c.startDelay + 0.05f);
            EXPECT_EQ(handler.performed, step.performed) << "command at " << step.at;
        }
    }
}

// Three handlers go into one list: one stays, one is removed and one is destroyed with its object.
// The command has to reach the first and pass over the others without failing.
TEST_F(GameCommandHandlerTest, RemovingAndDestroyedHandlers) {
    Engine::Testing::LogCapture log;
    auto* go = GameObject::Create("Receiver");
    auto& receiver = go->AddComponent<GameCommandReceiver>();
    auto& kept = go->AddComponent<CountingHandler>();
    auto& removed = go->AddComponent<CountingHandler>();
    auto* other = GameObject::Create("Other");
    // A handler registers itself in Awake, so this object gets its own receiver before the handler
    // is added.
    other->AddComponent<GameCommandReceiver>();
    auto& gone = other->AddComponent<CountingHandler>();
    for (GameCommandHandler* h :
         {static_cast<GameCommandHandler*>(&kept), static_cast<GameCommandHandler*>(&removed),
          static_cast<GameCommandHandler*>(&gone)})
        receiver.Register(GameCommandType::Start, *h);
    receiver.Remove(GameCommandType::Start, removed);
    receiver.Remove(GameCommandType::Stop, kept);  // no list of that kind: logged, nothing else
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), 1);
    // Takes effect at once, so the handler is gone before Receive runs. Its counter cannot be read
    // afterwards, which is why only the other two are checked.
    Engine::Object::DestroyImmediate(other);
    receiver.Receive(GameCommandType::Start);
    EXPECT_EQ(kept.performed, 1);
    EXPECT_EQ(removed.performed, 0);
}

// PerformInteraction is called directly, so one-shot, cool-down and start delay play no part here.
TEST_F(GameCommandHandlerTest, ActivationAndStrafeHandlers) {
    auto* go = GameObject::Create("Gate");
    go->AddComponent<GameCommandReceiver>();
    auto* decoration = GameObject::CreateChild("Flag", go->GetTransform());
    // Starts inactive, so that ActiveSelf can show the change.
    decoration->SetActive(false);
    auto& next = go->AddComponent<SendGameCommand>();
    // No time has been stepped, so the default cool-down of 1 would refuse the send.
    next.coolDown = 0.0f;
    int forwarded = 0;
    auto* target = GameObject::Create("Next");
    // The sender keeps its default kind, None, so the target has to listen for None.
    target->AddComponent<GameCommandReceiver>().Register(GameCommandType::None, [&] { ++forwarded; });
    next.interactiveObject = target->GetComponent<GameCommandReceiver>();
    auto& activation = go->AddComponent<SimpleActivation>();
    // The null entry checks that empty references are skipped.
    activation._goActivation = {decoration, nullptr};
    activation.OnStartCommand = &next;
    activation.PerformInteraction();
    EXPECT_TRUE(decoration->ActiveSelf());
    EXPECT_EQ(forwarded, 1);

    auto& strafe = go->AddComponent<SimpleAnimation>();
    // _isStrafeRight starts false, so left comes first.
    const AnimationState expected[] = {AnimationState::StrafeLeft, AnimationState::StrafeRight,
                                       AnimationState::StrafeLeft};
    for (AnimationState state : expected) {
        strafe.PerformInteraction();
        EXPECT_EQ(strafe._currentLastAnimation, state) << "the sides alternate";
    }
    // After left, right, left the next side is right; Reset turns it back, so left follows left.
    strafe.Reset();
    strafe.PerformInteraction();
    EXPECT_EQ(strafe._currentLastAnimation, AnimationState::StrafeLeft) << "Reset flips the next side";
}

class SimpleTransformerTest : public Engine::Testing::EngineTest {};

// Time advances by seconds ÷ duration. Repeat with duration 2 is at 1.25 after 2.5 s, and its
// fraction is 0.25; PingPong with duration 1 is at 1.5 after 1.5 s, which folds back to 0.5.
TEST_F(SimpleTransformerTest, LoopTypesMapTimeToPosition) {
    using Loop = SimpleTransformer::LoopType;
    struct Case {
        Loop loop;
        float duration;
        std::vector<std::pair<float, float>> positions;  // seconds of physics time, position
    };
    // Repeat is sampled at 1.9 s and not at 2.0 s, where the position drops from nearly 1 to 0 and
    // a tiny timing difference would decide the result.
    const Case cases[] = {
        {Loop::Once, 2.0f, {{1.0f, 0.5f}, {2.0f, 1.0f}, {3.0f, 1.0f}}},
        {Loop::PingPong, 1.0f, {{0.5f, 0.5f}, {1.0f, 1.0f}, {1.5f, 0.5f}, {2.0f, 0.0f}}},
        {Loop::PingPongBack, 1.0f, {{1.0f, 1.0f}, {2.0f, 0.0f}}},
        {Loop::Repeat, 2.0f, {{1.0f, 0.5f}, {1.9f, 0.95f}, {2.5f, 0.25f}, {3.0f, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.loop));
        TearDown();  // a fresh clock per case
        SetUp();
        auto* go = GameObject::Create("Mover");
        go->AddComponent<GameCommandReceiver>();
        auto& mover = go->AddComponent<SimpleTransformer>();
        mover.loopType = c.loop;
        mover.duration = c.duration;
        mover.PerformInteraction();
        for (auto [seconds, position] : c.positions) {
            // Measured against FixedTime, because the mover advances in FixedUpdate.
            StepSeconds(seconds - Engine::Time::FixedTime());
            EXPECT_NEAR(mover.position, position, 0.021f) << "after " << seconds << " s";
        }
    }
}

// The first pass ends by disabling the mover and reversing its direction. Enabling it again runs
// time back below 0, where Once holds position 0 and sends nothing.
TEST_F(SimpleTransformerTest, OnceEndsDisabledAndRunsBackWhenEnabledAgain) {
    auto* go = GameObject::Create("Door");
    go->SetActive(false);  // wakes once configured
    auto& receiver = go->AddComponent<GameCommandReceiver>();
    int stops = 0, loops = 0;
    receiver.Register(GameCommandType::Stop, [&] { ++stops; });
    receiver.Register(GameCommandType::Close, [&] { ++loops; });
    auto& stop = go->AddComponent<SendGameCommand>();
    stop.interactionType = GameCommandType::Stop;
    stop.interactiveObject = &receiver;
    // With no cool-down, an unwanted second stop would get through and be counted.
    stop.coolDown = 0.0f;
    auto& mover = go->AddComponent<SimpleRotator>();
    // Set before activation, so that Awake registers the mover for Open.
    mover.interactionType = GameCommandType::Open;
    mover.OnStopCommand = &stop;
    go->SetActive(true);
    StepFrame();
    receiver.Receive(GameCommandType::Open);
    StepSeconds(1.5f);
    EXPECT_FALSE(mover.Enabled());
    EXPECT_EQ(stops, 1);
    // The rotator's defaults run from 0 to 90 degrees about z, so position 1 gives 90.
    EXPECT_NEAR(go->GetTransform().LocalEulerAngles().z, 90.0f, 1e-2f);
    // No new command is needed: activate is still true, so FixedUpdate carries on.
    mover.SetEnabled(true);
    StepSeconds(1.5f);
    EXPECT_NEAR(mover.position, 0.0f, 1e-6f) << "back at the start, and it stays there";
    EXPECT_NEAR(go->GetTransform().LocalEulerAngles().z, 0.0f, 1e-2f);
    EXPECT_EQ(stops, 1) << "the way back sends no stop";
    EXPECT_EQ(loops, 0);
}

// PerformTransform is called without stepping time: halfway, x is 1 + (3 - 1) × 0.5 = 2, while y
// and z are written as 1.
TEST_F(SimpleTransformerTest, ScalerStretchesOnlyAlongX) {
    auto* go = GameObject::Create("Bar");
    go->AddComponent<GameCommandReceiver>();
    auto* bar = GameObject::CreateChild("Mesh", go->GetTransform());
    auto& scaler = go->AddComponent<SimpleScaler>();
    scaler.transform = &bar->GetTransform();
    scaler.start = 1.0f;
    scaler.end = 3.0f;
    scaler.PerformTransform(0.5f);
    const Vector3 scale = bar->GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, 2.0f, 1e-5f);
    EXPECT_EQ(scale.y, 1.0f);
    EXPECT_EQ(scale.z, 1.0f);
    // This curve gives -1 at 0. Unclamped, the scale would be 1 + 2 × -1 = -1; clamped to 0, it
    // stays at start.
    scaler.accelCurve = Engine::AnimationCurve::Linear(0.0f, -1.0f, 1.0f, 2.0f);
    scaler.PerformTransform(0.0f);
    EXPECT_NEAR(bar->GetTransform().LocalScale().x, 1.0f, 1e-5f) << "the curve is clamped to 0..1";
}

class SimpleTranslatorTest : public Engine::Testing::EngineTest {};

// Runs a whole pass: command, start delay, movement, and a rider carried by the platform below the
// mover.
TEST_F(SimpleTranslatorTest, OnePassAfterTheDelayCarriesItsPassenger) {
    auto* go = GameObject::Create("Platform");
    go->GetTransform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    go->SetActive(false);  // wakes once configured
    auto& receiver = go->AddComponent<GameCommandReceiver>();
    auto* deck = GameObject::CreateChild("Deck", go->GetTransform());
    auto& platform = deck->AddComponent<Platform>();
    auto& mover = go->AddComponent<SimpleTranslator>();
    mover.interactionType = GameCommandType::Activate;
    // The path leaves out the object's own x of 2; the later check that x is still 2 shows that
    // start and end are relative to where it stands.
    mover.start = Vector3::Zero();
    mover.end = Vector3(0.0f, 0.0f, 10.0f);
    mover.duration = 1.0f;
    mover.startDelay = 0.5f;
    // Activation runs Awake, which looks for the platform, so the deck has to be in place by now.
    go->SetActive(true);
    EXPECT_EQ(mover.m_Platform.Get(), &platform) << "found among the children";
    auto* rider = GameObject::Create("Rider");
    auto& controller = rider->AddComponent<Engine::CharacterController>();
    // Reports the rider to the platform directly, without a physical contact.
    platform.OnTriggerStay(controller);
    StepFrame();
    receiver.Receive(GameCommandType::Activate);
    // Still inside the 0.5 s delay. The next 1.5 s reach about 1.9 s, past the 1.5 s that delay
    // and pass take together.
    StepSeconds(0.4f);
    EXPECT_EQ(go->GetTransform().Position().z, 0.0f);
    StepSeconds(1.5f);
    EXPECT_FALSE(mover.Enabled());
    EXPECT_NEAR(go->GetTransform().Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(go->GetTransform().Position().z, 10.0f, 1e-4f);
    EXPECT_NEAR(rider->GetTransform().Position().z, 10.0f, 0.05f) << "carried step by step";
    // A step of a unit or more is not a ride.
    platform.MoveCharacterController(Vector3(0.0f, 0.0f, 1.0f));
    // Had the step been accepted, z would be about 11.
    EXPECT_NEAR(rider->GetTransform().Position().z, 10.0f, 0.05f);
}

}  // namespace
