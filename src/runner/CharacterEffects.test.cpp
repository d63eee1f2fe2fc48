// The character's animation by name, its praise and the side fans' push.
#include <gtest/gtest.h>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Rigidbody.h"
#include "runner/PlayerAnimations.h"
#include "runner/PlayerHandler.h"
#include "runner/PlayerPraise.h"
#include "runner/RunnerTestScene.h"
#include "runner/WindImpact.h"
#include "runner/obstacles/FanFx.h"

namespace {

using Engine::Vector3;
using Modules::Saves::Saves;

// Builds a player the way the tests need it: PlayerAnimations on the root, the Animator on a
// child. The controller is only written as an asset here and reaches the Animator in Deliver, so a
// test can act both before and after it is there.
class CharacterEffectsTest : public Jolvo::Testing::RunnerTestScene {
protected:
    void SetUp() override {
        RunnerTestScene::SetUp();
        // The layer has no transitions, so nothing in the controller uses up a trigger: it stays
        // set until code resets it, and GetTrigger shows what PlayAnimation did.
        WriteController("Test", R"({"name": "Test",
            "parameters": [{"name": "Run", "type": "trigger"}, {"name": "Idle", "type": "trigger"},
                           {"name": "BeamWalk", "type": "trigger"}, {"name": "BeamWalkNew", "type": "trigger"},
                           {"name": "AnimSpeed", "type": "float", "default": 1}],
            "clips": [{"name": "Idle", "length": 1, "loop": true}],
            "layers": [{"name": "Base Layer", "entry": "Idle", "states": [{"name": "Idle", "clip": "Idle"}],
                        "transitions": []}]})");
        root = Engine::GameObject::Create("Player");
        animator =
            &Engine::GameObject::CreateChild("Rig", root->GetTransform())->AddComponent<Engine::Animator>();
        animations = &root->AddComponent<PlayerAnimations>();
    }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void Deliver() {
        auto controller = Engine::AnimationAssets::LoadController("Test");
        ASSERT_TRUE(controller);
        animator->SetRuntimeAnimatorController(controller);
    }
    Engine::GameObject* root = nullptr;
    Engine::Animator* animator = nullptr;
    PlayerAnimations* animations = nullptr;
};

TEST_F(CharacterEffectsTest, PlayingNoneResetsThePreviousTriggerAndSetsNothing) {
    animations->PlayAnimation(AnimationState::Run);  // before the controller: nothing happens
    EXPECT_FALSE(animations->IsAnimatorReady());
    Deliver();
    ASSERT_TRUE(animations->IsAnimatorReady());
    // The same state as in the call before the controller came: that earlier request must not make
    // this one count as a repeat.
    animations->PlayAnimation(AnimationState::Run);
    EXPECT_TRUE(animator->GetTrigger("Run"));
    animations->PlayAnimation(AnimationState::None);
    EXPECT_FALSE(animator->GetTrigger("Run"));
    // Set by hand, so that a reset of Run by the next call would show.
    animator->SetTrigger("Run");
    animations->PlayAnimation(AnimationState::Idle);  // after None nothing is reset
    EXPECT_TRUE(animator->GetTrigger("Run"));
    EXPECT_TRUE(animator->GetTrigger("Idle"));
}

// Runs the same steps under both saved variants: BeamWalk is sent as BeamWalk under "old" and as
// BeamWalkNew under "new", while leaving the state resets BeamWalk in both.
TEST_F(CharacterEffectsTest, TheNewAnimationSetSendsAliasesAndResetsThePlainName) {
    Deliver();
    struct Case {
        const char* variant;
        const char* set;
    };
    for (const Case& c : {Case{"old", "BeamWalk"}, Case{"new", "BeamWalkNew"}}) {
        Saves::ValueAnimation().SetValue(c.variant);
        animator->ResetTrigger("BeamWalk");
        animator->ResetTrigger("BeamWalkNew");
        animations->PlayAnimation(AnimationState::BeamWalk);
        EXPECT_TRUE(animator->GetTrigger(c.set)) << c.variant;
        // Under "new" the play above sent the alias, so the plain trigger is set by hand;
        // otherwise its being off after Run would prove no reset.
        animator->SetTrigger("BeamWalk");
        animations->PlayAnimation(AnimationState::Run);
        EXPECT_FALSE(animator->GetTrigger("BeamWalk")) << c.variant;
    }
    EXPECT_TRUE(animator->GetTrigger("BeamWalkNew"));  // the alias is never reset by name
}

TEST_F(CharacterEffectsTest, AParameterEasesFromItsStartTimeToTheTarget) {
    Deliver();
    animations->ChangeSpeedAnimation(AnimationParametrs::AnimSpeed, 0.0f, 2.0f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(animations->GetFloatParametrs(AnimationParametrs::AnimSpeed), 1.0f);  // at once
    // Five steps of 0.05 make 0.25 seconds. An even rise from 1 to 2 over 0.5 seconds would stand
    // at 1.5 here; the bound of 1.3 leaves room for the easing.
    StepSeconds(0.25f, 0.05f);
    EXPECT_GT(animations->GetFloatParametrs(AnimationParametrs::AnimSpeed), 1.3f);
    // Now 0.75 seconds have passed, beyond the 0.5 asked for, so the value must rest exactly on 2
    // without overshooting.
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(animations->GetFloatParametrs(AnimationParametrs::AnimSpeed), 2.0f);
}

// Adds the handler and the praise to the animated player. The base SetUp has to run first, because
// it creates the root that both are added to.
class CharacterOnLevelTest : public CharacterEffectsTest {
protected:
    void SetUp() override {
        CharacterEffectsTest::SetUp();
        // Five pickups in a row earn a praise; the pickup list in the first test below is built
        // around this number.
        Manager(R"({"_praiseBurger": 5})");
        WriteAsset("Settings/PraiseSettings", R"({"_praiseText": ["Wow", "Super"]})");
        handler = &root->AddComponent<PlayerHandler>();
        // The handler takes ownership of the health system, so a test that wants other values
        // calls Setup again with a new one.
        handler->Setup(std::make_unique<HealthSystem>(100.0f, -2.0f, 0.0f), nullptr);
        praise = &root->AddComponent<PlayerPraise>();
        praise->SetPraiseSettings(Engine::AssetReference("Settings/PraiseSettings"));
        praise->SetPositions(Vector3(0, 0, 1), Vector3(0, 0, 2), Vector3(0, 0, 3));
        StepFrame();
    }
    PlayerHandler* handler = nullptr;
    PlayerPraise* praise = nullptr;
};

// Traced: four pickups count to 4, the 0 clears them, the next five reach 5 and praise once, and
// the last one starts a new count, which leaves CountBurger at 1.
TEST_F(CharacterOnLevelTest, FivePositivePickupsInARowPraiseOnce) {
    auto& panel = Engine::GameObject::Create("Praise")->AddComponent<PraisePopUpPanel>();
    praise->SetPraisePopUpPanel(&panel);
    const std::vector<int> pickups = {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};  // the 0 restarts the count
    for (int amount : pickups) handler->HealthUpate(amount);
    EXPECT_EQ(panel.PraiseCount(), 1);
    EXPECT_EQ(panel.LastText(), "");
    // The third of the positions given in SetUp.
    EXPECT_EQ(panel.LastPosition(), Vector3(0, 0, 3));
    EXPECT_EQ(praise->CountBurger(), 1);
}

TEST_F(CharacterOnLevelTest, WithoutAPanelTheEventGetsTheNextTextOnlyWhenHeard) {
    handler->OnPraisePlayer.Invoke(*handler);  // no panel, no listener: no text consumed
    std::vector<std::string> texts;
    // Locals are destroyed in reverse order, so sub goes before the texts its lambda refers to.
    auto sub = GameEvents::OnPraisePlay.Subscribe([&](std::string text, Vector3) { texts.push_back(text); });
    handler->OnPraisePlayer.Invoke(*handler);
    handler->OnPraisePlayer.Invoke(*handler);
    handler->OnPraisePlayer.Invoke(*handler);
    // Two texts serve three calls, so the third wraps round to "Wow". Had the unheard call used up
    // a text, the list would begin with "Super".
    EXPECT_EQ(texts, (std::vector<std::string>{"Wow", "Super", "Wow"}));
}

TEST_F(CharacterOnLevelTest, TwoOverlappingFansPushUntilTheLastStops) {
    auto& body = root->AddComponent<Engine::Rigidbody>();
    body.SetUseGravity(false);
    handler->Setup(std::make_unique<HealthSystem>(100.0f, -2.0f, 10.0f), nullptr);
    auto& fan = root->AddComponent<FanFx>();
    // Constant curves give the same push wherever they are read: speed 2 times factor 1.
    fan.SetXSpeedAnimation(Engine::AnimationCurve::Constant(0.0f, 100.0f, 2.0f));
    fan.SetXSpeedPositionAnimation(Engine::AnimationCurve::Constant(-10.0f, 10.0f, 1.0f));
    auto& wind = root->AddComponent<WindImpact>();
    // Each Init stands for one fan, so two calls need two OnStopFan calls before the push ends.
    wind.Init(handler, Vector3(1, 0, 5));
    wind.Init(handler, Vector3(1, 0, 5));
    StepFrames(1, 0.02f);
    const float x1 = body.Position().x;
    EXPECT_NEAR(x1, 1.0f * 0.02f * 2.0f, 1e-4f);  // the z of the direction is dropped
    EXPECT_NEAR(body.Position().z, 0.0f, 1e-5f);
    wind.OnStopFan();
    StepFrames(1, 0.02f);
    // One fan is still blowing, so the body must move further than after the first step.
    EXPECT_GT(body.Position().x, x1);
    wind.OnStopFan();
    // The component is gone after this step, so wind must not be used from here on.
    StepFrames(1, 0.02f);
    EXPECT_EQ(root->GetComponent<WindImpact>(), nullptr);
}

}  // namespace
