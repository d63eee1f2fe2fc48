// The multiplier finish's rules: floor labels and wall places by the upgrade
// levels, the floors lighting up and raising the coin factor, the win
// detector's count, rest test and coins, the curve flight and the enemy's punch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/FlowTestScene.h"
#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "duels/BarriersAddedFinish.h"
#include "duels/EnemyFinishObstacle.h"
#include "duels/FinishAltertativeLogic.h"
#include "duels/FinishEnemy.h"
#include "duels/FinishFactory.h"
#include "duels/FinishFlorGenerator.h"
#include "duels/JumpCurveLogic.h"
#include "duels/StencilFinishActive.h"
#include "duels/StencilMask.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/RenderSettings.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/TextMesh.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Modules::Saves::Saves;

constexpr const char* FLOOR = "Test/Floor";
constexpr const char* FLOOR_OTHER = "Test/FloorOther";
constexpr const char* WALL = "Test/Wall";
// Length of one floor along z: it sizes the test templates and is also the spacing the generator
// is expected to use.
constexpr float STEP = 4.538228f;

// A stand-in for a finish enemy: its hips body is set by the test.
class TestEnemy : public FinishEnemy {
public:
    // Takes null too, which is how the test of an enemy without hips is set up.
    void SetHips(Engine::Rigidbody* hips) { _hipsPuppetRigidbody = hips; }

protected:
    const char* FlyTrigger() const override { return "Fly"; }
    // Both endings only mark the enemy complete, so the tests see the base class's flight and
    // punch without a ragdoll or an animation.
    void Landed() override { _isComplete = true; }
    void StoppedByWall() override { _isComplete = true; }
    Engine::Animator* CurrentAnimator() const override { return nullptr; }
};

// Common ground for the finish tests: it registers bare floor and wall templates under the test
// names, writes the game settings, and records what the finish reports. _coins gets one entry for
// each OnGameWin and _finishGames counts OnFinishGame, so a test can check both that an event came
// and that it came once.
class MultiplierFinishTest : public Jolvo::Testing::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        // Written before the settings manager is created, so that the manager has the asset to
        // load.
        WriteAsset("Settings/GameSettings", R"({"_coeffAssFinishLevel": [[1, 1], [2, 3]]})");
        CreateSettingsManager();
        auto floor = [](const char* name) {
            return [name](Engine::Scene& s) {
                auto* root = GameObject::Create(name, &s);
                auto& box = root->AddComponent<Engine::BoxCollider>();
                box.SetIsTrigger(true);
                box.SetSize(Vector3(5.0f, 10.0f, STEP));
                // Half a length forward, so the box starts at the root: floor n covers z from n x
                // STEP to (n + 1) x STEP, and the detector in front of floor 0 does not overlap
                // it.
                box.SetCenter(Vector3(0.0f, 5.0f, STEP / 2.0f));
                root->AddComponent<Engine::MeshRenderer>();
                auto& factory = root->AddComponent<FinishFactory>();
                // The factory writes its multiplier into this label, which Label() reads back.
                factory.SetMultiplierText(&GameObject::CreateChild("Label", root->GetTransform())
                                               ->AddComponent<Engine::TextMesh>());
                return root;
            };
        };
        Engine::Templates::Register(FLOOR, floor("Floor"));
        Engine::Templates::Register(FLOOR_OTHER, floor("FloorOther"));
        Engine::Templates::Register(WALL, [](Engine::Scene& s) { return GameObject::Create("Wall", &s); });
        _wins = GameEvents::OnGameWin.Subscribe([this](int coins) { _coins.push_back(coins); });
        _finishes = GameEvents::OnFinishGame.Subscribe([this] { ++_finishGames; });
    }

    // At the default place the trigger covers z from -2.5 to -1.5, just ahead of floor 0, so a
    // body coming from negative z meets the detector first.
    FinishAltertativeLogic& MakeDetector(Vector3 at = Vector3(0.0f, 0.0f, -2.0f)) {
        auto* go = GameObject::Create("Detector");
        go->GetTransform().SetPosition(at);
        auto& box = go->AddComponent<Engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(Vector3(5.0f, 10.0f, 1.0f));
        return go->AddComponent<FinishAltertativeLogic>();
    }
    // The detector may be null when only the floors matter. Templates and detector are set before
    // the frame is stepped, because the floors are built during that frame and callers read them
    // right after.
    FinishFlorGenerator& MakeFloors(FinishAltertativeLogic* detector) {
        auto& generator = GameObject::Create("Floors")->AddComponent<FinishFlorGenerator>();
        generator._pfFloor = {Engine::AssetReference(FLOOR), Engine::AssetReference(FLOOR_OTHER)};
        generator._finishAltertativeLogic = detector;
        StepFrame();
        return generator;
    }
    // An enemy body tagged "Enemy": a kinematic sphere the test moves, under a TestEnemy.
    TestEnemy& MakeEnemy(Vector3 at) {
        // The tag, collider and body sit on the child, while the TestEnemy sits on the parent. The
        // detector therefore has to get from the touched body to the enemy that owns it.
        auto* go = GameObject::Create("Enemy");
        go->GetTransform().SetPosition(at);
        auto& enemy = go->AddComponent<TestEnemy>();
        auto* hips = GameObject::CreateChild("Hips", go->GetTransform());
        hips->SetTag("Enemy");
        hips->AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
        auto& body = hips->AddComponent<Engine::Rigidbody>();
        // Kinematic, so gravity does not move it and the test alone decides when it travels and
        // when it rests.
        body.SetIsKinematic(true);
        enemy.SetHips(&body);
        return enemy;
    }
    // The floor must be a valid index into FloorExisting(); nothing here checks it.
    static std::string Label(const FinishFlorGenerator& g, int floor) {
        return g.FloorExisting()[size_t(floor)]->MultiplierText()->GetText();
    }
    // Relies on SetUp having created the settings manager, as the instance is dereferenced
    // unchecked.
    const GameSettings& Settings() { return *JolvoManager::GameSettingsManager::Instance()->GameSettings(); }

    std::vector<int> _coins;
    int _finishGames = 0;
    Engine::Subscription _wins, _finishes;
};

TEST_F(MultiplierFinishTest, FloorsAlternateTemplatesAndReadTheirMultipliersByTheUpgradeLevels) {
    auto& generator = MakeFloors(nullptr);
    ASSERT_EQ(generator.FloorExisting().size(), 120u);
    EXPECT_EQ(generator.FloorExisting()[0]->Name(), "Floor");
    EXPECT_EQ(generator.FloorExisting()[1]->Name(), "FloorOther");
    EXPECT_NEAR(generator.FloorExisting()[3]->GetTransform().LocalPosition().z, 3 * STEP, 1e-4f);
    // The labels show two slopes: 0.2 a floor up to floor 75 (1 + 75 x 0.2 = 16.0), then 0.3 a
    // floor (76 gives 16.3, 77 gives 16.6). The cases sit on both sides of the bend.
    const std::vector<std::pair<int, std::string>> labels = {{0, "X1.0"},   {1, "X1.2"},   {2, "X1.4"},
                                                             {75, "X16.0"}, {76, "X16.3"}, {77, "X16.6"}};
    for (const auto& [floor, text] : labels) EXPECT_EQ(Label(generator, floor), text) << floor;
    EXPECT_EQ(generator.FloorExisting()[4]->NumberMultiplay(), 4);

    // Push force 30 shifts the floors by min(3 x 3, 3 x 1): relabelled at once.
    Saves::LevelUpgradePushForce().SetValue(30);
    EXPECT_EQ(FinishFlorGenerator::Shift(Settings(), 30, 1), 3);
    // With a shift of 3, floor 0 reads what floor 3 would without it: 1 + 3 x 0.2 = 1.6. The
    // factor must agree with the label, since the coins are worked out from the factor.
    EXPECT_EQ(Label(generator, 0), "X1.6");
    EXPECT_FLOAT_EQ(generator.FloorExisting()[0]->FactoryRoad(), 1.6f);
}

TEST_F(MultiplierFinishTest, WallsStandOnEveryThirdFloorFromTheUnlockAndWallLevelsMoveThem) {
    GameSettings settings;
    struct Case {
        int pushForce, walls, floors;
        std::vector<int> expected;
    };
    // With both levels at 1 the first wall is on floor 4. One more wall level moves the start by
    // 3, to 7, and the floors' shift of 3 moves it back from 4 to 1. With 14 floors, 13 is the
    // last one, so the row stops at 10.
    const Case cases[] = {
        {1, 1, 120, {4, 7, 10, 13, 16}},
        {1, 2, 120, {7, 10, 13, 16, 19}},
        {30, 1, 120, {1, 4, 7, 10, 13}},  // the floors' shift brings the walls nearer
        {1, 1, 14, {4, 7, 10}},           // never on the last floor (13): fewer walls
    };
    for (const Case& c : cases) {
        settings.SetMaxSectorVisible(c.floors);
        EXPECT_EQ(BarriersAddedFinish::WallFloors(settings, c.pushForce, c.walls), c.expected)
            << c.pushForce << " " << c.walls << " " << c.floors;
    }

    // The layer lays them (first from its own template) and lays them again for a new level.
    auto& layer = GameObject::Create("Walls")->AddComponent<BarriersAddedFinish>();
    // Both templates point at the same bare object, so this part checks the walls' places and
    // count and not which template was used.
    layer._pfBarrier = layer._pfBarrierFake = Engine::AssetReference(WALL);
    StepFrame();
    ASSERT_EQ(layer.WellLists().size(), 5u);
    // A wall's place is its floor number times 4.5, not times STEP: floor 4 gives z 18 and, after
    // the level change, floor 7 gives 31.5.
    EXPECT_NEAR(layer.WellLists()[0]->GetTransform().Position().z, 4 * 4.5f, 1e-4f);
    // The reference turns empty once its object is destroyed, which proves that the old wall was
    // removed and not just moved.
    Engine::Ref<GameObject> old = layer.WellLists()[0];
    Saves::LevelUpgradeWalls().SetValue(2);
    StepFrame();
    EXPECT_FALSE(old);
    ASSERT_EQ(layer.WellLists().size(), 5u);
    EXPECT_NEAR(layer.WellLists()[0]->GetTransform().Position().z, 7 * 4.5f, 1e-4f);
}

TEST_F(MultiplierFinishTest, AnEnemyOverFloorsZeroToFiveWinsFactorTwoAndThePaidCoinsFollowTheBodySize) {
    Saves::LevelUpgradeWalls().SetValue(2);
    auto& detector = MakeDetector();
    MakeFloors(&detector);
    // Starts at z -5, clear of the detector's box, so the later move to -2 is a real entry into
    // the trigger.
    TestEnemy& enemy = MakeEnemy(Vector3(0.0f, 1.0f, -5.0f));
    Engine::Rigidbody* hips = enemy.HipsPuppetRigidbody();
    StepFrames(2);
    // Through the detector: the win counts at once.
    hips->MovePosition(Vector3(0.0f, 1.0f, -2.0f));
    StepFrames(2);
    EXPECT_TRUE(detector.IsFinish());
    // The won level is saved on arrival, while the coins wait for the body to come to rest.
    EXPECT_EQ(Saves::LevelComplete().Value(), 1);
    EXPECT_TRUE(_coins.empty());
    // Past the rest test's start, over floors 0..5, then at rest on floor 5.
    StepSeconds(FinishAltertativeLogic::DURATION_CHECK_FINISH);
    // The target is the middle of floor 5, about z 24.96. Forty steps over that distance are about
    // 0.67 each, far below a floor's 4.54, so the body spends several frames on each floor and
    // skips none.
    const float from = -2.0f, to = 5.5f * STEP;
    for (int frame = 1; frame <= 40; ++frame) {
        hips->MovePosition(Vector3(0.0f, 1.0f, from + (to - from) * float(frame) / 40.0f));
        StepFrame();
    }
    // Still active because the body was moving until the last frame; the detector switches itself
    // off when it finds the body at rest.
    EXPECT_TRUE(detector.GetGameObject().ActiveSelf());
    // Floor 5 without a shift: 1 + 5 x 0.2 = 2.0. The saved record holds the floor's number, 5,
    // and not its factor.
    EXPECT_FLOAT_EQ(detector.FactoryCoin(), 2.0f);
    EXPECT_EQ(Saves::FinishWellDestroyed().Value(), 5);
    // The detector going inactive marks the end of the rest test, and OnFinishGame must have come
    // exactly once by then.
    Driver().StepUntil([&] { return !detector.GetGameObject().ActiveSelf(); }, 300);
    EXPECT_EQ(_finishGames, 1);
    // No character here: a body size of 0 pays nothing, 1.5 s after the rest.
    const float restAt = Engine::Time::GameTime();
    Driver().StepUntil([&] { return !_coins.empty(); }, 300);
    EXPECT_NEAR(Engine::Time::GameTime() - restAt, 1.5f, 0.05f);
    EXPECT_EQ(_coins, (std::vector<int>{0}));
    // Lower floors later never lower the record.
    EXPECT_EQ(Saves::FinishWellDestroyed().Value(), 5);

    struct Case {
        float factor, health;
        int coins;
    };
    // The body size loses its fraction and its sign before the product, and the product loses its
    // fraction too. 3.9 counts as 3, so 2 x 3 = 6 (the uncut 7.8 would give 7), and -3.9 pays the
    // same. 7.5 counts as 7, so 1.8 x 7 = 12.6 pays 12.
    for (const Case& c :
         {Case{2.0f, 3.9f, 6}, Case{2.0f, -3.9f, 6}, Case{1.0f, 7.0f, 7}, Case{1.8f, 7.5f, 12}})
        EXPECT_EQ(FinishAltertativeLogic::Coins(c.factor, c.health), c.coins) << c.factor << " " << c.health;
}

TEST_F(MultiplierFinishTest, OnlyAFinishEnemysBodyCountsAndARestingOrHiplessEnemyStillFinishes) {
    auto& detector = MakeDetector();
    // A stray "Enemy" body that belongs to no finish enemy does not count.
    auto* stray = GameObject::Create("Stray");
    // Has the tag, a collider and a body inside the trigger, but no FinishEnemy, so it shows that
    // the tag alone is not enough.
    stray->SetTag("Enemy");
    stray->AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
    stray->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    stray->GetTransform().SetPosition(Vector3(0.0f, 1.0f, -2.0f));
    StepFrames(3);
    EXPECT_FALSE(detector.IsFinish());
    EXPECT_EQ(Saves::LevelComplete().Value(), 0);

    // An enemy that arrives and never moves again finishes after the rest time-out.
    TestEnemy& enemy = MakeEnemy(Vector3(0.0f, 1.0f, -2.0f));
    StepFrames(2);
    ASSERT_TRUE(detector.IsFinish());
    // Read up to two frames after the real arrival, which the tolerance of the check below allows
    // for.
    const float arrived = Engine::Time::GameTime();
    Driver().StepUntil([&] { return _finishGames > 0; }, 1000);
    EXPECT_NEAR(Engine::Time::GameTime() - arrived, FinishAltertativeLogic::REST_TIMEOUT, 0.1f);
    (void)enemy;

    // Without hips the test ends at its first look, 0.7 s after the arrival.
    auto& other = MakeDetector(Vector3(20.0f, 0.0f, 0.0f));
    TestEnemy& hipless = MakeEnemy(Vector3(20.0f, 1.0f, 0.0f));
    // Cleared before the first frame. The child with the tag and the collider stays, so the
    // arrival is still noticed and only the rest test lacks a body to look at.
    hipless.SetHips(nullptr);
    StepFrames(2);
    ASSERT_TRUE(other.IsFinish());
    const float at = Engine::Time::GameTime();
    // The first detector has already counted one finish, so the second shows as a count above 1.
    Driver().StepUntil([&] { return _finishGames > 1; }, 200);
    EXPECT_NEAR(Engine::Time::GameTime() - at, FinishAltertativeLogic::DURATION_CHECK_FINISH, 0.05f);
}

TEST_F(MultiplierFinishTest, TheFlightReachesItsTargetAndEndsOnceByLandingOrByAWall) {
    auto* go = GameObject::Create("Flyer");
    auto& jump = go->AddComponent<JumpCurveLogic>();
    // One counter for each way a flight reports: landed, stopped by a wall, and about to land. The
    // test checks that a flight ends by landing or by a wall, not both, and only once.
    int landed = 0, stopped = 0, prepared = 0;
    auto a = jump.OnJumpComplete.Subscribe([&] { ++landed; });
    auto b = jump.OnJumpCompleteWell.Subscribe([&] { ++stopped; });
    auto c = jump.OnPrepareJumpComplete.Subscribe([&] { ++prepared; });
    StepFrame();
    jump.Jump(Vector3(0.0f, 0.0f, 1.0f), 10.0f, 3.0f, 1.0f);
    // Long enough for the flight to be over, so the position checked below is the resting one.
    StepSeconds(1.2f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(prepared, 1);
    EXPECT_NEAR(go->GetTransform().Position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(go->GetTransform().Position().y, 2.0f, 1e-3f);  // the landing point's rise
    // Stopping a flight that has already landed must not report a second landing.
    jump.StopJump();
    EXPECT_EQ(landed, 1);

    // A wall stops the next flight: no landing follows.
    jump.Jump(Vector3(0.0f, 0.0f, 1.0f), 10.0f, 3.0f, 1.0f);
    // Still in the air at this point, so the wall cuts a running flight short.
    StepSeconds(0.3f);
    jump.StopJumpWell();
    const float z = go->GetTransform().Position().z;
    StepSeconds(1.0f);
    // A second wall stop with no flight running must add nothing, so stopped stays 1. The landing
    // count is still 1 from the first flight, and z has not changed for a whole second.
    jump.StopJumpWell();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(landed, 1);
    EXPECT_FLOAT_EQ(go->GetTransform().Position().z, z);
}

TEST_F(MultiplierFinishTest, ThePunchTellsTheTapStopAfterItsDelayOnceAndTheFlightFollowsTheBodySize) {
    struct Case {
        float health, bonus;
        float input;
    };
    // PlayerSettings' MinXp and MaxXP + 400 bound the input.
    const Jolvek::PlayerSettings player;
    const float lo = float(player.MinXp()), hi = float(player.MaxXP()) + FinishEnemy::LENGHT_UP_MAX;
    // The input is body size plus bonus, held between the bounds: 7 + 1 = 8; hi + 5 is cut to hi;
    // -20 + 0.5 = -19.5 is raised to lo. FlightInput gets the plain MaxXP and adds the 400 itself.
    for (const Case& c : {Case{7.0f, 1.0f, 8.0f}, Case{hi, 5.0f, hi}, Case{-20.0f, 0.5f, lo}})
        EXPECT_FLOAT_EQ(
            FinishEnemy::FlightInput(c.health, c.bonus, float(player.MinXp()), float(player.MaxXP())),
            c.input);
    // The first argument counts from 1 and the row from 0: 1 gives row 0, and 9 with five rows
    // stops at the last row, 4. An argument of 0 falls back to row 0. With no rows the result is
    // also 0, so it does not prove that a row exists.
    EXPECT_EQ(FinishEnemy::BonusRow(1, 5), 0);
    EXPECT_EQ(FinishEnemy::BonusRow(9, 5), 4);
    EXPECT_EQ(FinishEnemy::BonusRow(0, 5), 0);
    EXPECT_EQ(FinishEnemy::BonusRow(3, 0), 0);

    // A body thrown at 50 keeps its direction at 15.
    auto& body = GameObject::Create("Thrown")->AddComponent<Engine::Rigidbody>();
    // The speed is 50, from 30 and 40 at right angles. Cutting it to 15 scales both parts by 0.3:
    // 30 becomes 9 and 40 becomes 12.
    body.SetVelocity(Vector3(0.0f, 30.0f, 40.0f));
    FinishEnemy::ClampSpeed(body, FinishEnemy::MAX_BODY_SPEED);
    EXPECT_NEAR(body.Velocity().y, 9.0f, 1e-4f);
    EXPECT_NEAR(body.Velocity().z, 12.0f, 1e-4f);

    CreateGameManager();
    auto* go = GameObject::Create("Enemy");
    go->AddComponent<JumpCurveLogic>();
    auto& enemy = go->AddComponent<TestEnemy>();
    StepFrame();
    int stops = 0;
    auto s = GameEvents::OnFinishTapStop.Subscribe([&] { ++stops; });
    auto* playerGo = GameObject::Create("Player");
    auto& handler = playerGo->AddComponent<PlayerHandler>();
    // Hit twice in the same frame: the second hit must neither start a second punch nor send a
    // second tap stop.
    EXPECT_EQ(enemy.Impact(handler), nullptr);
    EXPECT_EQ(enemy.Impact(handler), nullptr);
    EXPECT_EQ(stops, 0);
    // The checks at 0.1 s and 0.15 s bracket the punch delay: no event at the first, one at the
    // second. The further half second would expose a late event from the second hit.
    StepSeconds(0.1f);
    EXPECT_EQ(stops, 0);
    StepSeconds(0.05f);
    EXPECT_EQ(stops, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(stops, 1);
}

TEST_F(MultiplierFinishTest, TheOlderEnemyFliesOnItsOwnRagdollAndGoesLimpWhereItLands) {
    CreateGameManager();
    // The enemy gets a parent of its own because the camera target is moved under that parent when
    // the body goes limp.
    auto* parent = GameObject::Create("Finish");
    auto* go = GameObject::CreateChild("OldEnemy", parent->GetTransform());
    // A small biped: hips, spine, head and two legs.
    auto bone = [](const char* name, Engine::Transform& under, Vector3 local) -> Engine::Transform& {
        auto* b = GameObject::CreateChild(name, under);
        b->GetTransform().SetLocalPosition(local);
        return b->GetTransform();
    };
    Engine::Transform& hips = bone("Hips", go->GetTransform(), Vector3(0.0f, 1.0f, 0.0f));
    Engine::Transform& spine = bone("Spine", hips, Vector3(0.0f, 0.3f, 0.0f));
    Engine::Transform& head = bone("Head", spine, Vector3(0.0f, 0.4f, 0.0f));
    Engine::Transform& left = bone("LeftLeg", hips, Vector3(-0.15f, -0.1f, 0.0f));
    Engine::Transform& right = bone("RightLeg", hips, Vector3(0.15f, -0.1f, 0.0f));
    Engine::RagdollBones bones;
    bones.Set(Engine::RagdollBone::Hips, &hips);
    bones.Set(Engine::RagdollBone::Spine, &spine);
    bones.Set(Engine::RagdollBone::Head, &head);
    bones.Set(Engine::RagdollBone::LeftUpperLeg, &left);
    bones.Set(Engine::RagdollBone::RightUpperLeg, &right);
    Engine::Ragdoll* ragdoll = Engine::Ragdoll::Create(*go, bones, {70.0f, 0, 0});
    ASSERT_NE(ragdoll, nullptr);
    // Starts kinematic, so the later check for Active shows that the landing itself released the
    // body.
    ragdoll->SetMode(Engine::RagdollMode::Kinematic);
    auto* lookAt = GameObject::CreateChild("LookAt", hips);
    go->AddComponent<JumpCurveLogic>().SetHeightOffset(0.0f);
    auto& enemy = go->AddComponent<EnemyFinishObstacle>();
    // Ragdoll, camera target and curves are all set before the first frame; the check after that
    // frame expects the hips body to be the ragdoll's own hips muscle.
    enemy.SetRagdoll(ragdoll, &hips);
    enemy._lookAtTransform = &lookAt->GetTransform();
    // Flat curves give the same flight whatever the input: 6 units in 0.5 s. The test then needs
    // no particular body size or upgrade level.
    enemy._animatorCurve = Engine::AnimationCurve::Constant(-1000.0f, 1000.0f, 6.0f);
    enemy._animatorDurationCurve = Engine::AnimationCurve::Constant(-1000.0f, 1000.0f, 0.5f);
    enemy._animatorHeightCurve = Engine::AnimationCurve::Constant(-1000.0f, 1000.0f, 1.0f);
    StepFrame();
    ASSERT_EQ(enemy.HipsPuppetRigidbody(), ragdoll->GetMuscle(Engine::RagdollBone::Hips)->body.Get());

    auto& handler = GameObject::Create("Player")->AddComponent<PlayerHandler>();
    enemy.Impact(handler);
    // The punch delay, the 0.5 s flight and 0.1 s to spare, so the enemy has landed when the
    // checks run.
    StepSeconds(FinishEnemy::PUNCH_DELAY + 0.6f);
    EXPECT_TRUE(enemy.IsComplete());
    EXPECT_EQ(ragdoll->State(), Engine::RagdollState::Dead);
    EXPECT_EQ(ragdoll->Mode(), Engine::RagdollMode::Active);
    EXPECT_NEAR(go->GetTransform().Position().z, 6.0f, 1e-3f);
    // The camera target now follows the limp hips from beside the enemy.
    EXPECT_EQ(lookAt->GetTransform().Parent(), &parent->GetTransform());
    // A few frames for the limp body to move, so that the target has to follow it and not merely
    // keep its old height.
    StepFrames(5);
    EXPECT_NEAR(lookAt->GetTransform().Position().y, enemy.HipsPuppetRigidbody()->Position().y, 1e-3f);
}

TEST_F(MultiplierFinishTest, TheStencilZoneSwitchesTheViewAndTheFog) {
    auto* zone = GameObject::Create("Zone");
    auto& box = zone->AddComponent<Engine::BoxCollider>();
    box.SetIsTrigger(true);
    auto* camera = GameObject::Create("StencilCamera");
    // Off at first, so that finding it on later can only come from the zone.
    camera->SetActive(false);
    auto& stencil = zone->AddComponent<StencilFinishActive>();
    stencil._stencilMaskCamera = camera;
    stencil.ColorFog = Engine::Color(0.1f, 0.2f, 0.3f);
    auto* carrier = GameObject::Create("Carrier");
    // Outside the zone for the first two frames; moving it to the origin afterwards gives the
    // trigger an entry to report.
    carrier->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -5.0f));
    carrier->AddComponent<Engine::SphereCollider>();
    carrier->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    auto* mask = GameObject::Create("Mask");
    // The mask goes on the object that holds the collider, because the zone looks for it on the
    // entering collider's own object.
    carrier->AddComponent<StencilMask>().FinishStencil = mask;
    StepFrames(2);
    carrier->GetTransform().SetPosition(Vector3::Zero());
    StepFrames(2);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_EQ(Engine::RenderSettings::FogColor(), Engine::Color(0.1f, 0.2f, 0.3f));
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogStartDistance(), 15.0f);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogEndDistance(), 25.0f);
}

}  // namespace
