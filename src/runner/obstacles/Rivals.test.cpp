// The rivals on the track: the butt fight's side and outcome by body size,
// the rival's animations and hit effect on their timers, the punching rival's
// blows, run and turn, and a skinned rival touched before its skin has loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/util/HealthSystem.h"
#include "effects/GameCommandReceiver.h"
#include "effects/SendGameCommand.h"
#include "effects/SimpleAnimation.h"
#include "effects/SimpleTransformer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "engine/testing/EngineTest.h"
#include "runner/AssGrow2.h"
#include "runner/PlayerHandler.h"
#include "runner/obstacles/ActivetedObstacle.h"
#include "runner/obstacles/EnemyFightByPlayer.h"
#include "runner/obstacles/GirlAssObstacle.h"
#include "runner/obstacles/GirlAssPunchObstacle.h"
#include "runner/obstacles/GirlPunchObstacle.h"
#include "runner/obstacles/GirlTrigger.h"
#include "runner/skins/SkinRigTemplates.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// The triggers that AnimatorWithTriggers declares; SetTriggers reports the set ones in this order.
// AnimatorWithTriggers lists them by index, so a name added here has to be added there too before
// the animator has it.
const char* const TRIGGERS[] = {"PunchLeft", "PunchRight", "HitLeft",    "HitRight",   "Punch",
                                "Walk",      "Idle",       "StrafeLeft", "StrafeRight"};

// Builds the scene pieces that the rival tests share: a character with a chosen health, a plain
// rival, and an animator whose triggers can be read back. Tests that need a contact call Impact
// themselves, then step time to see what the timers do.
class RivalsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Templates::Register("Test/FightFX", [](Engine::Scene& scene) {
            auto* fx = GameObject::Create("FightFX", &scene);
            fx->AddComponent<Engine::ParticleSystem>().SetPlayOnAwake(false);
            return fx;
        });
    }
    void TearDown() override {
        Engine::Templates::Unregister("Test/FightFX");
        EngineTest::TearDown();
    }

    // The health passed here is the number a fight compares with the rival's minimum size. The
    // body is kinematic, so gravity and contacts do not shift the character from where a test puts
    // it.
    PlayerHandler& Player(Vector3 at, float health) {
        auto* root = GameObject::Create("Player");
        root->SetTag("Player");
        root->GetTransform().SetPosition(at);
        auto& body = root->AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        root->AddComponent<Engine::CapsuleCollider>();
        auto& handler = root->AddComponent<PlayerHandler>();
        handler.Setup(std::make_unique<HealthSystem>(100.0f, -2.0f, health), nullptr);
        return handler;
    }
    static Engine::Animator& AnimatorWithTriggers(GameObject& go) {
        auto& animator = go.AddComponent<Engine::Animator>();
        animator.SetRuntimeAnimatorController(Engine::Testing::OneStateController(
            "Rival", {TRIGGERS[0], TRIGGERS[1], TRIGGERS[2], TRIGGERS[3], TRIGGERS[4], TRIGGERS[5],
                      TRIGGERS[6], TRIGGERS[7], TRIGGERS[8]}));
        return animator;
    }
    // Names the set triggers, joined by single spaces, or gives an empty string when none is set.
    // Comparing the whole string therefore also shows that no second trigger was set.
    static std::string SetTriggers(const Engine::Animator& animator) {
        std::string set;
        for (const char* trigger : TRIGGERS)
            if (animator.GetTrigger(trigger)) set += (set.empty() ? "" : " ") + std::string(trigger);
        return set;
    }
    // A plain rival with its animator and a trigger below it.
    GirlAssObstacle& PlainRival(int minAssSize, Vector3 at) {
        auto* go = GameObject::Create("Girl");
        go->GetTransform().SetPosition(at);
        AnimatorWithTriggers(*go);
        auto& girl = go->AddComponent<GirlAssObstacle>();
        girl.SetMinAssSize(minAssSize);
        girl.SetFxFight(Engine::AssetReference("Test/FightFX"));
        auto* trigger = GameObject::CreateChild("Trigger", go->GetTransform());
        trigger->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        trigger->AddComponent<GirlTrigger>();
        return girl;
    }
};

// Takes one contact per row through its timeline: side, outcome and direction at once, no effect
// at 0.05 s, effect and animation at 0.2 s, then a refused second contact.
TEST_F(RivalsTest, TheButtFightsSideAndOutcomeFollowPositionAndBodySize) {
    struct Case {
        float x, health;
        int minAssSize;
        TypeFightAss side;
        bool characterLoses;
        const char* trigger;
    };
    // A character at an x above the rival's 0 is on the Left, otherwise on the Right; health of at
    // least the minimum size wins. The trigger follows from both: x 2 with health 12 against 10 is
    // Left and a win, so HitLeft, while x -0.5 with 0 against 1 is Right and a loss, so
    // PunchRight.
    const Case cases[] = {
        {0.5f, 9.9f, 10, TypeFightAss::Left, true, "PunchLeft"},    // 9.9 is short of 10: untruncated
        {0.0f, 10.0f, 10, TypeFightAss::Right, false, "HitRight"},  // equal x is Right; 10 wins
        {-1.0f, 30.0f, 10, TypeFightAss::Right, false, "HitRight"},
        {2.0f, 12.0f, 10, TypeFightAss::Left, false, "HitLeft"},
        {-0.5f, 0.0f, 1, TypeFightAss::Right, true, "PunchRight"},
    };
    float along = 0.0f;  // each case on a track of its own
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", health " << c.health);
        along += 100.0f;
        GirlAssObstacle& girl = PlainRival(c.minAssSize, Vector3(0.0f, 0.0f, along));
        PlayerHandler& player = Player(Vector3(c.x, 0.0f, along - 2.0f), c.health);
        StepFrame();
        auto* trigger = girl.GetTransform().Find("Trigger")->GetGameObject().GetComponent<GirlTrigger>();
        std::shared_ptr<EnemyFightByPlayer> fight = trigger->Impact(player);
        ASSERT_NE(fight, nullptr);
        EXPECT_EQ(fight->TypeFightAss, c.side);
        EXPECT_EQ(girl.TypeFight(), c.side);
        EXPECT_EQ(fight->IsDeath, c.characterLoses);
        EXPECT_EQ(trigger->LastContactResult(),
                  c.characterLoses ? ContactResult::Killed : ContactResult::Passed);
        // The direction runs from the character to the rival: for x 2 it is (-2, 0, 2) normalised,
        // about (-0.707, 0, 0.707).
        const Vector3 toRival = Vector3(-c.x, 0.0f, 2.0f).Normalized();
        EXPECT_NEAR(fight->DirectionPlayer.x, toRival.x, 1e-5f);
        EXPECT_NEAR(fight->DirectionPlayer.z, toRival.z, 1e-5f);
        EXPECT_EQ(fight->TimeDuration, 0.0f);
        EXPECT_FALSE(fight->IsFinish);
        // The rival punches at once; its hit plays 0.15 s after the contact.
        EXPECT_EQ(SetTriggers(*girl.GetAnimator()), c.characterLoses ? c.trigger : "");
        StepSeconds(0.05f);
        EXPECT_EQ(GameObject::Find("FightFX"), nullptr) << "the hit effect waits its delay";
        StepSeconds(0.15f);
        // In a losing row this is the same trigger as at the contact, so the delayed hit must
        // bring the effect without adding a second animation.
        EXPECT_EQ(SetTriggers(*girl.GetAnimator()), c.trigger);
        GameObject* fx = GameObject::Find("FightFX");
        ASSERT_NE(fx, nullptr);
        EXPECT_NEAR(fx->GetTransform().Position().x, c.x, 1e-5f) << "at the character (no rig: its position)";
        // The next row again expects to find no FightFX early on, so this one has to be gone
        // before that row starts.
        Engine::Object::DestroyImmediate(fx);
        // A rival fights once.
        EXPECT_EQ(trigger->Impact(player), nullptr);
        EXPECT_EQ(trigger->LastContactResult(), ContactResult::Passed);
        EXPECT_EQ(girl.Impact(player), nullptr);
    }
}

// The second argument selects the mirrored variant: its answer for one side has to equal the plain
// answer for the opposite side, in both outcomes.
TEST_F(RivalsTest, TheSkinnedRivalPlaysTheMirroredSide) {
    for (TypeFightAss side : {TypeFightAss::Left, TypeFightAss::Right}) {
        const AnimationState plainLoses = GirlAssFight::TriggerCharacterLoses(side, false);
        const AnimationState plainWins = GirlAssFight::TriggerCharacterWins(side, false);
        const TypeFightAss other = side == TypeFightAss::Left ? TypeFightAss::Right : TypeFightAss::Left;
        EXPECT_EQ(GirlAssFight::TriggerCharacterLoses(other, true), plainLoses);
        EXPECT_EQ(GirlAssFight::TriggerCharacterWins(other, true), plainWins);
    }
    // The loop only compares the two variants with each other and would pass if both were swapped.
    // These two checks fix real values; with the loop they also make plain Right loses PunchRight
    // and plain Left wins HitLeft.
    EXPECT_EQ(GirlAssFight::TriggerCharacterLoses(TypeFightAss::Left, true), AnimationState::PunchRight);
    EXPECT_EQ(GirlAssFight::TriggerCharacterWins(TypeFightAss::Right, true), AnimationState::HitLeft);
}

// The choice is random, so the checks count the active hairs and accept either material instead of
// naming one. The settings are made before the first frame, after which their effect is checked.
TEST_F(RivalsTest, APlainRivalGrowsAndPutsOnOneHairAndOneLook) {
    auto* go = GameObject::Create("Girl");
    AnimatorWithTriggers(*go);
    auto& grow = go->AddComponent<AssGrow2>();
    auto& renderer = go->AddComponent<Engine::SkinnedMeshRenderer>();
    auto& girl = go->AddComponent<GirlAssObstacle>();
    girl.SetAssSize(6);
    std::vector<GameObject*> hairs;
    for (const char* name : {"Hair_A", "Hair_B", "Hair_C"})
        hairs.push_back(GameObject::CreateChild(name, go->GetTransform()));
    girl.SetHairList(hairs);
    auto pink = std::make_shared<Engine::Material>("Pink", "Toon");
    auto blue = std::make_shared<Engine::Material>("Blue", "Toon");
    girl.SetSkinList({pink, blue});
    girl.SetSkinnedMeshRenderer(&renderer);
    girl.SetIsRandomHair(true);
    girl.SetIsRandomBody(true);
    girl.SetIsCrossFadeAnim(true);
    StepFrame();
    EXPECT_EQ(grow.AssSize(), 6.0f);
    int active = 0;
    for (auto* hair : hairs) active += hair->ActiveSelf();
    EXPECT_EQ(active, 1);
    ASSERT_EQ(renderer.SharedMaterials().size(), 1u);
    EXPECT_TRUE(renderer.SharedMaterials()[0] == pink || renderer.SharedMaterials()[0] == blue);
}

// Sets up a punching rival at the origin, facing -z, with its end position at z -6 and its
// activation trigger at z -10. The holder above it carries the strafe: a command aimed at a
// receiver that counts in `strafes`, and a mover. The first frame already runs in SetUp, so a test
// body starts with one strafe counted.
class PunchingRivalTest : public RivalsTest {
protected:
    void SetUp() override {
        RivalsTest::SetUp();
        holder = GameObject::Create("GirlArms");
        auto& receiver = holder->AddComponent<GameCommandReceiver>();
        receiver.Register(GameCommandType::Activate, [this] { ++strafes; });
        command = &holder->AddComponent<SendGameCommand>();
        command->interactiveObject = &receiver;
        command->interactionType = GameCommandType::Activate;
        command->coolDown = 0.0f;
        mover = &holder->AddComponent<SimpleTransformer>();
        // Not zero, so that the check for a delay of 0 after a blow has a change to see.
        mover->startDelay = 0.5f;
        auto* end = GameObject::CreateChild("EndPosition", holder->GetTransform());
        end->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, -6.0f));
        auto* rig = GameObject::CreateChild("Girl", holder->GetTransform());
        rig->GetTransform().SetLocalRotation(
            Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));  // faces the track
        animator = &AnimatorWithTriggers(*rig);
        auto& body = rig->AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        rig->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        rig->AddComponent<GameCommandReceiver>();
        rig->AddComponent<SimpleAnimation>()._animatorGirl = animator;
        girl = &rig->AddComponent<GirlPunchObstacle>();
        girl->SetEndPosition(&end->GetTransform());
        // At 12 units a second the 6 units to the end position take about 0.5 s, well within the
        // steps of the run test.
        girl->SetSpeedForward(12.0f);
        auto* activation = GameObject::CreateChild("Activation", holder->GetTransform());
        activation->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, -10.0f));
        activation->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        activation->AddComponent<ActivetedObstacle>().SetGirlPunchObstacle(girl);
        StepFrame();
    }

    GameObject* holder = nullptr;
    SendGameCommand* command = nullptr;
    SimpleTransformer* mover = nullptr;
    Engine::Animator* animator = nullptr;
    GirlPunchObstacle* girl = nullptr;
    int strafes = 0;
};

// Strikes from the side and then from nearly ahead. Both characters stand short of the activation
// trigger at z -10, so the rival is not woken and stays at the origin, from which the expected
// directions are worked out.
TEST_F(PunchingRivalTest, EveryBlowKnocksBackAndPausesTheStrafe) {
    EXPECT_EQ(strafes, 1) << "the first frame starts the strafe";
    EXPECT_TRUE(girl->IsNotRun());
    struct Case {
        Vector3 at;
        bool fromTheSide;
    };
    // |d.x| / |d| = 0.6 and 0.196: from the side, and nearly head-on.
    const Case cases[] = {{Vector3(3.0f, 0.0f, -4.0f), true}, {Vector3(0.4f, 0.0f, -2.0f), false}};
    for (const Case& c : cases) {
        PlayerHandler& player = Player(c.at, 3.0f);
        // The mover is started by hand so that finding it stopped after the blow means something.
        mover->PerformInteraction();
        const int before = strafes;
        std::shared_ptr<EnemyFightByPlayer> fight = girl->Impact(player);
        ASSERT_NE(fight, nullptr);
        // A blow from the side pushes straight along +z. Otherwise the direction runs from the
        // character to the rival: from (0.4, 0, -2) it is about (-0.196, 0, 0.981).
        const Vector3 expected = c.fromTheSide ? Vector3::Forward() : (Vector3::Zero() - c.at).Normalized();
        EXPECT_NEAR(fight->DirectionPlayer.x, expected.x, 1e-5f);
        EXPECT_NEAR(fight->DirectionPlayer.z, expected.z, 1e-5f);
        EXPECT_EQ(fight->TypeFightAss, TypeFightAss::None);
        EXPECT_FALSE(fight->IsDeath) << "a punch never kills";
        EXPECT_TRUE(animator->GetTrigger("Punch"));
        EXPECT_FALSE(mover->activate) << "the strafe stops";
        EXPECT_EQ(mover->startDelay, 0.0f);
        EXPECT_EQ(girl->Player(), &player);
        // The two steps put the checks at 1.4 s and 1.6 s, on either side of the 1.5 s pause.
        StepSeconds(1.4f);
        EXPECT_EQ(strafes, before);
        StepSeconds(0.2f);
        EXPECT_EQ(strafes, before + 1) << "strafing resumes 1.5 s after the blow";
        // A trigger left set would let the next round's check pass without a new punch.
        animator->ResetTrigger("Punch");
        Engine::Object::DestroyImmediate(&player.GetGameObject());
    }
}

// Follows one rival through its states: asleep, running, idle at its end, turned to the character
// it hit, and back to its first facing once that character is outside its angle.
TEST_F(PunchingRivalTest, WokenItRunsToItsEndAndTurnsToTheCharacterItHit) {
    // Nothing moves before the character enters the activation trigger.
    StepSeconds(0.5f);
    EXPECT_EQ(girl->GetTransform().Position().z, 0.0f);
    PlayerHandler& player = Player(Vector3(0.0f, 0.0f, -10.0f), 3.0f);
    StepSeconds(0.1f);
    EXPECT_TRUE(animator->GetTrigger("Walk"));
    EXPECT_FALSE(girl->IsNotRun());
    StepSeconds(0.2f);
    EXPECT_LT(girl->GetTransform().Position().z, -1.0f) << "runs toward the end position";
    StepSeconds(1.0f);
    EXPECT_NEAR(girl->GetTransform().Position().z, -6.0f, 0.3f);
    EXPECT_TRUE(girl->IsIdle());
    EXPECT_TRUE(animator->GetTrigger("Idle"));
    // Punched from ahead, the rival turns to the character until it stands too far to the side.
    player.GetTransform().SetPosition(Vector3(0.2f, 0.0f, -8.0f));
    girl->Impact(player);
    StepSeconds(0.5f);
    EXPECT_EQ(girl->Player(), &player);
    // Seen from z about -6, the character at (0.2, 0, -8) lies almost straight ahead, so facing it
    // keeps forward z near -0.995.
    EXPECT_LT(girl->GetTransform().Forward().z, -0.9f);
    // Level with the rival and 5 units aside, which is about 90 degrees from the track direction.
    player.GetTransform().SetPosition(Vector3(5.0f, 0.0f, -6.0f));
    StepSeconds(0.5f);
    EXPECT_EQ(girl->Player(), nullptr) << "the angle grew too wide";
    StepSeconds(3.0f);
    EXPECT_NEAR(girl->GetTransform().Forward().z, -1.0f, 1e-3f) << "back to face the track";
}

// Adds the skin rig templates to the shared setup. When none is registered, the fatal check in
// SetUp keeps the test body from running.
class SkinnedRivalTest : public RivalsTest {
protected:
    void SetUp() override {
        RivalsTest::SetUp();
        if (const char* dir = std::getenv("JOLVO_CONTENT_DIR")) Engine::Application::SetContentPath(dir);
        ASSERT_GT(SkinRigTemplates::RegisterSkinRigTemplates(), 0);
    }
};

// Touches the rival between the start of its skin load and the arrival of its animator, then lets
// the skin arrive. The fight's result must not depend on the animator, and the load must still end
// with skin, size and hair applied.
TEST_F(SkinnedRivalTest, ReachedBeforeItsSkinHasLoadedItFightsWithoutItsAnimations) {
    auto* root = GameObject::Create("GirlAssPunch");
    root->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    auto* model = GameObject::CreateChild("Model", root->GetTransform());
    auto& refs = root->AddComponent<CharacterRigBonesReference>();
    auto& loader = root->AddComponent<CharacterSkinController>();
    loader.SetRigParent(&model->GetTransform());
    loader.SetSkins(PlayerCharactersAllSkinsSettings::Load());
    loader.SetRigReferences(&refs);
    loader.SetSelectPlayerSkinAutomatically(false);
    auto& grow = model->AddComponent<AssGrow2>();
    grow.SetRigBones(&refs);
    auto& girl = root->AddComponent<GirlAssPunchObstacle>();
    girl.SetRigReferences(&refs);
    girl.SetSkinLoader(&loader);
    girl.SetAssGrow2(&grow);
    girl.SetSkinId("Rival_2");
    girl.SetHairsNames({"Hair_Rival_Bob", "Hair_Rival_Long", "Hair_Rival_Tail"});
    girl.SetAssSize(4);
    girl.SetMinAssSize(5);
    PlayerHandler& player = Player(Vector3(1.0f, 0.0f, -2.0f), 3.0f);
    StepFrame();  // the skin load has started, its rig and animator come later
    // Holds the test to its premise: with an animator already there, the contact would not be an
    // early one.
    ASSERT_EQ(girl.GetAnimator(), nullptr);
    std::shared_ptr<EnemyFightByPlayer> fight = girl.Impact(player);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->TypeFightAss, TypeFightAss::Left);
    EXPECT_TRUE(fight->IsDeath) << "3 is short of 5";
    StepSeconds(0.5f);  // the skin arrives
    ASSERT_NE(girl.GetAnimator(), nullptr);
    EXPECT_EQ(loader.CurrentSkinId(), "Rival_2");
    EXPECT_EQ(grow.AssSize(), 4.0f);
    int hairs = 0;
    for (const char* name : {"Hair_Rival_Bob", "Hair_Rival_Long", "Hair_Rival_Tail"})
        hairs += refs.GetAnyTransform(name)->GetGameObject().ActiveSelf();
    EXPECT_EQ(hairs, 1) << "one hair variant is put on";
    // This is the trigger to look for because a skinned rival mirrors the side: Left and a loss
    // give PunchRight.
    EXPECT_FALSE(girl.GetAnimator()->GetTrigger("PunchRight")) << "the missed punch is not played late";
    EXPECT_EQ(girl.Impact(player), nullptr);
}

}  // namespace
