#include "effects/SendGameCommand.h"

#include <gtest/gtest.h>

#include "effects/SimpleTransformer.h"
#include "effects/SimpleTranslator.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace {

class SendGameCommandTest : public Engine::Testing::EngineTest {};

TEST_F(SendGameCommandTest, OneShotAndCoolDownAndExitReArms) {
    auto* target = Engine::GameObject::Create("Target");
    auto& receiver = target->AddComponent<GameCommandReceiver>();
    std::vector<int> calls;
    receiver.Register(GameCommandType::Activate, [&] { calls.push_back(1); });
    receiver.Register(GameCommandType::Activate, [&] { calls.push_back(2); });
    auto* source = Engine::GameObject::Create("Sender");
    auto& sender = source->AddComponent<SendGameCommand>();
    auto& mover = source->AddComponent<SimpleTransformer>();
    sender.interactiveObject = &receiver;
    sender.oneShot = true;
    sender.coolDown = 0.5f;
    StepFrame();
    sender.Send();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    StepSeconds(1.0f);
    sender.Send();  // one-shot: already sent
    EXPECT_EQ(calls.size(), 2u);
    mover.Activate();
    sender.Exit();
    EXPECT_FALSE(mover.activate);
    sender.Send();  // re-armed, cool-down passed
    EXPECT_EQ(calls.size(), 4u);
    sender.Exit();
    sender.Send();  // re-armed but inside the cool-down
    EXPECT_EQ(calls.size(), 4u);
}

}  // namespace

namespace {

class SimpleTranslatorTest : public Engine::Testing::EngineTest {};

TEST_F(SimpleTranslatorTest, OnePassAfterTheDelayReportsItsSteps) {
    auto* go = Engine::GameObject::Create("Platform");
    auto& mover = go->AddComponent<SimpleTranslator>();
    mover._offset = Engine::Vector3(0.0f, 0.0f, 10.0f);
    mover.duration = 1.0f;
    mover.startDelay = 0.5f;
    Engine::Vector3 moved;
    mover.OnMoved = [&](const Engine::Vector3& step) { moved = moved + step; };
    StepFrame();
    mover.Activate();
    StepSeconds(0.4f);
    EXPECT_EQ(go->GetTransform().Position().z, 0.0f);
    StepSeconds(1.5f);
    EXPECT_FALSE(mover.activate);
    EXPECT_NEAR(go->GetTransform().Position().z, 10.0f, 1e-4f);
    EXPECT_NEAR(moved.z, 10.0f, 1e-4f);
}

}  // namespace
