// The obstacles that block, knock back, kill or give way, met by a character
// driven by its state machine with the settings' fallback values (the finger
// is up), and the breakable barrier's chunks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/flow/GameAssets.h"
#include "core/flow/GameEvents.h"
#include "core/saves/SavesTestStore.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "runner/IdleState.h"
#include "runner/PlayerSystem.h"
#include "runner/obstacles/ChesseHoleObstacle.h"
#include "runner/obstacles/DeadlyObstacle.h"
#include "runner/obstacles/DestructionManager.h"
#include "runner/obstacles/GatesObstacle.h"
#include "runner/obstacles/SpinnerObstacle.h"
#include "runner/obstacles/WallIronObstacle.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// The ground's layer and the handler's layer mask must both use this number, or the character
// would not count the ground as road.
constexpr int ROAD = 8;
constexpr float STEP = 0.02f;  // one physics step per frame

// Builds a character with a real state machine on a flat road, then feeds it contacts by calling
// the handler's trigger methods directly. Each punch the handler raises is recorded in directions,
// so a test can count the knock-backs as well as check which way they went.
class BlockingObstaclesTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        auto* ground = GameObject::Create("Ground");
        ground->SetLayer(ROAD);
        // A box one unit high centred at -0.5 has its top at y = 0, which is also where the
        // capsule, two high and centred at 1, has its lower end.
        ground->GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<Engine::BoxCollider>().SetSize(Vector3(20.0f, 1.0f, 200.0f));

        auto* go = GameObject::Create("Player");
        go->SetTag("Player");
        body = &go->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        auto& capsule = go->AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2.0f);
        capsule.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        collider = &capsule;
        auto* root = &GameObject::CreateChild("Root", go->GetTransform())->GetTransform();
        auto* animator = &GameObject::CreateChild("Rig", *root)->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Engine::Testing::SampleCharacterController());
        handler = &go->AddComponent<PlayerHandler>();
        handler->SetRootPlayer(root);
        handler->SetLayerMask(Engine::LayerMask(1 << ROAD));
        // The system must exist before the handler's Setup, which takes it as an argument; its own
        // Setup then runs as a coroutine and gets a frame to proceed.
        system = &GameObject::Create("PlayerSystem")->AddComponent<PlayerSystem>();
        handler->Setup(std::make_unique<HealthSystem>(40.0f, -2.0f, 0.0f), system);
        system->StartCoroutine(system->Setup(handler, nullptr));
        StepFrame(STEP);
        punches = handler->OnPunch.Subscribe(
            [this](PlayerHandler&, const EnemyEventArgs& e) { directions.push_back(e.PunchDirection); });
    }

    // An obstacle 30 units down the track (its trigger is entered by hand).
    template <class T>
    T& Place(const char* name, float z = 30.0f) {
        auto* go = GameObject::Create(name);
        go->GetTransform().SetPosition(Vector3(0.0f, 0.0f, z));
        go->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        return go->AddComponent<T>();
    }
    // Health is changed only by differences, so the step is worked out from the current value:
    // going from 40 to 10 is a Damage of 30, and an unchanged weight is a Damage of 0.
    void SetWeight(float weight) {
        HealthSystem* health = handler->GetHealthSystem();
        if (weight > health->GetHealth())
            health->Heal(weight - health->GetHealth());
        else
            health->Damage(health->GetHealth() - weight);
    }
    // Nothing has to move into the trigger, so the contact happens at this exact call and with the
    // position and weight the test has just set.
    void Enter(Engine::Component& obstacle) {
        handler->OnTriggerEnter(*obstacle.GetComponent<Engine::Collider>());
    }
    void Leave(Engine::Component& obstacle) {
        handler->OnTriggerExit(*obstacle.GetComponent<Engine::Collider>());
    }
    // Reads the newest contact line of the trace. With no contact yet it gives an empty string, so
    // a comparison fails cleanly instead of reading past an empty list.
    std::string LastResult() {
        auto lines = Driver().TraceOf("contact");
        return lines.empty() ? "" : lines.back().value("result", "");
    }
    std::string Current() const { return std::string(system->GetCurrentState()->Name()); }
    float Health() const { return handler->GetWeight(); }

    Engine::Rigidbody* body = nullptr;
    Engine::Collider* collider = nullptr;
    PlayerHandler* handler = nullptr;
    PlayerSystem* system = nullptr;
    std::vector<Vector3> directions;
    Engine::Subscription punches;
};

struct ThresholdCase {
    const char* kind;
    int weight;
    float characterZ;  // relative to the obstacle
    const char* result;
    Vector3 direction;  // of the knock-back, when there is one
};

TEST_F(BlockingObstaclesTest, EachObstacleKnocksBackBelowItsThresholdAndGivesWayAtIt) {
    const Vector3 forward(0, 0, 1), back(0, 0, -1);
    // The cases sit on both sides of each limit: cheese and iron still knock back at 10 and break
    // at 11, the spinner at 20 and 21. Cheese pushes forward from either side. The spinner and the
    // iron wall push forward on a character before them and back on one beyond them, and level
    // with the spinner counts as before.
    const ThresholdCase cases[] = {
        {"cheese", 10, -1.0f, "knocked back", forward}, {"cheese", 11, -1.0f, "broken", {}},
        {"cheese", 10, 1.0f, "knocked back", forward},  {"spinner", 20, -1.0f, "knocked back", forward},
        {"spinner", 20, 0.5f, "knocked back", back},    {"spinner", 20, 0.0f, "knocked back", forward},
        {"spinner", 21, -1.0f, "broken", {}},           {"iron", 10, -1.0f, "knocked back", forward},
        {"iron", 10, 0.3f, "knocked back", back},       {"iron", 11, -1.0f, "broken", {}},
    };
    int hitEffects = 0;
    // The template counts its own creations, which is how the test sees whether a hit effect was
    // spawned. Only the iron wall's knock-back is expected to spawn one.
    Engine::Templates::Register("Effects/HitWall", [&](Engine::Scene& s) {
        ++hitEffects;
        return GameObject::Create("HitWall", &s);
    });
    auto& assets = GameObject::Create("GameAssets")->AddComponent<GameAssets>();
    assets.HitWall = Engine::AssetReference("Effects/HitWall");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at weight " + std::to_string(c.weight));
        directions.clear();
        // The counter runs on through all cases, so each case compares it with its own starting
        // value.
        const int effectsBefore = hitEffects;
        Obstacle* obstacle = nullptr;
        if (std::string(c.kind) == "cheese") obstacle = &Place<ChesseHoleObstacle>("Cheese");
        if (std::string(c.kind) == "spinner") obstacle = &Place<SpinnerObstacle>("Spinner");
        if (std::string(c.kind) == "iron") obstacle = &Place<WallIronObstacle>("WallIron");
        // No frame is stepped inside this loop, so the body and the transform are both placed by
        // hand to agree when the contact is made.
        body->SetPosition(Vector3(0.0f, 0.0f, 30.0f + c.characterZ));
        handler->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 30.0f + c.characterZ));
        SetWeight(float(c.weight));
        Enter(*obstacle);
        EXPECT_EQ(LastResult(), c.result);
        const bool knocked = std::string(c.result) == "knocked back";
        // A broken obstacle is switched off, while one that knocked the character back stays for
        // the next contact.
        EXPECT_EQ(obstacle->GetGameObject().ActiveSelf(), knocked);
        EXPECT_FALSE(obstacle->IsDeath());
        // This has to be an ASSERT, since directions[0] is read below and must exist.
        ASSERT_EQ(directions.size(), knocked ? 1u : 0u);
        if (knocked) {
            EXPECT_EQ(directions[0], c.direction);
        }
        EXPECT_EQ(hitEffects - effectsBefore, knocked && std::string(c.kind) == "iron" ? 1 : 0);
        Leave(*obstacle);
        GameObject::DestroyImmediate(&obstacle->GetGameObject());
        // The knock-back may have changed the state, so each case is put back to idle before the
        // next one starts.
        system->SwitchState<IdleState>();
    }
}

TEST_F(BlockingObstaclesTest, ACheeseHoleKnocksALightCharacterDownOnceASecondAndBreaksWhenItGrows) {
    auto& hole = Place<ChesseHoleObstacle>("Cheese");
    SetWeight(10.0f);
    Enter(hole);
    StepFrame(STEP);
    EXPECT_EQ(Current(), "StandUpState");
    // 10 less 9 leaves 1.
    EXPECT_EQ(Health(), 1.0f);  // the knock-back's damage, DamagePunchWell 9
    // Inside again half a second later (a health change counts as a contact): nothing.
    StepSeconds(0.5f, STEP);
    handler->HealthUpate(0);
    Enter(hole);
    EXPECT_EQ(directions.size(), 1u);
    // Standing up a second after the knock-back ends.
    StepSeconds(1.1f, STEP);
    EXPECT_EQ(Current(), "IdleState");
    Enter(hole);  // 1.6 s after the first knock-back: a second one
    EXPECT_EQ(directions.size(), 2u);
    // Growing to the threshold while inside breaks it at once, once it has cooled down.
    StepSeconds(1.1f, STEP);
    EXPECT_EQ(Health(), -2.0f);  // the second knock-back, down to the minimum
    // -2 plus 13 is 11, the first weight at which the cheese breaks. No new Enter is made: the
    // health change alone triggers the check, because the character never left the trigger.
    handler->HealthUpate(13);
    EXPECT_FALSE(hole.GetGameObject().ActiveSelf());
    EXPECT_EQ(LastResult(), "broken");
    // The flag marks a contact repeated from inside the trigger, as opposed to a fresh entry.
    EXPECT_EQ(Driver().TraceOf("contact").back().value("again", false), true);
}

TEST_F(BlockingObstaclesTest, AnIronWallWithLimitedKnockBacksIgnoresTheCharacterOnceTheyAreUsed) {
    // The unlimited pass is the control. It gets four knock-backs from the same four contacts, so
    // the two missing in the limited pass come from the limit and not from the timing.
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        directions.clear();
        auto& wall = Place<WallIronObstacle>("WallIron");
        wall.SetLimited(limited, 2);
        for (int contact = 0; contact < 4; ++contact) {
            // A knock-back can take health away, so the weight is set again each time. 5 stays
            // below the wall's breaking weight of 11.
            SetWeight(5.0f);
            Enter(wall);
            Leave(wall);
            StepSeconds(1.1f, STEP);
        }
        EXPECT_EQ(directions.size(), limited ? 2u : 4u);
        EXPECT_TRUE(wall.GetGameObject().ActiveSelf());
        GameObject::DestroyImmediate(&wall.GetGameObject());
        // Gives the last knock-back time to end before the second pass begins.
        StepSeconds(2.0f, STEP);
    }
}

TEST_F(BlockingObstaclesTest, ADeadlyObstacleEndsTheLevelWithALoss) {
    int losses = 0;
    auto lose = GameEvents::OnGameLose.Subscribe([&] { ++losses; });
    auto& deadly = Place<DeadlyObstacle>("DeadZone");
    auto* splash = GameObject::Create("Splash");
    auto& fx = splash->AddComponent<Engine::ParticleSystem>();
    deadly.SetSplashFx(&fx);
    // 30 would break through the cheese, the spinner and the iron wall, yet this obstacle still
    // kills.
    SetWeight(30.0f);
    Enter(deadly);
    EXPECT_TRUE(deadly.IsDeath());
    EXPECT_EQ(LastResult(), "killed");
    EXPECT_EQ(splash->GetTransform().Position(), handler->GetTransform().Position());  // no rig: the body
    handler->HealthUpate(0);  // armed: a health change inside repeats nothing
    EXPECT_EQ(Driver().TraceOf("contact").size(), 1u);
    StepSeconds(1.0f, STEP);
    EXPECT_EQ(Current(), "DeadState");
    // The loss is not raised with the contact but after the death has run its time, so it is
    // counted only after this wait.
    StepSeconds(3.1f, STEP);  // DurationDeath
    EXPECT_EQ(losses, 1);
    // Leaving clears the death mark, so the obstacle is ready for another contact.
    Leave(deadly);
    EXPECT_FALSE(deadly.IsDeath());
}

// Both passes report the contact itself as passed. What differs is where the character stands on
// leaving: the gate is at z = 30, so 30.5 is beyond it and 29 is short of it.
TEST_F(BlockingObstaclesTest, AGateSlidesAwayOnlyOnceTheCharacterHasPassedIt) {
    for (bool passed : {false, true}) {
        SCOPED_TRACE(passed ? "passed" : "left before it");
        auto& gate = Place<GatesObstacle>("Gate");
        StepFrame(STEP);
        SetWeight(3.0f);
        Enter(gate);
        EXPECT_EQ(LastResult(), "passed");
        handler->GetTransform().SetPosition(Vector3(0.0f, 0.0f, passed ? 30.5f : 29.0f));
        Leave(gate);
        StepSeconds(3.0f, STEP);
        const float y = gate.GetTransform().Position().y;
        if (passed) {
            // The gate slides downward, more than 11 units within the three seconds. A gate that
            // was not passed must not have moved at all, hence the exact zero in the other branch.
            EXPECT_LT(y, -11.0f);
        } else {
            EXPECT_EQ(y, 0.0f);
        }
        GameObject::DestroyImmediate(&gate.GetGameObject());
    }
}

// Builds a barrier 4 wide, 2 high and 0.5 deep with four child marks across its width, one for
// each chunk expected when it breaks. Gravity is off for the barrier and the chunks, so their
// motion comes from the speeds a test sets.
class BarrierTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        Engine::Templates::Register("Test/Chunk", [](Engine::Scene& s) {
            auto* go = GameObject::Create("Chunk", &s);
            go->AddComponent<Engine::Rigidbody>().SetUseGravity(false);
            go->AddComponent<Engine::BoxCollider>().SetSize(Vector3(0.4f, 0.4f, 0.4f));
            return go;
        });
        barrierObject = GameObject::Create("Barrier");
        barrierBody = &barrierObject->AddComponent<Engine::Rigidbody>();
        barrierBody->SetUseGravity(false);
        // Without drag the spin a test sets is not slowed before its cost is measured.
        barrierBody->SetAngularDrag(0.0f);
        barrierObject->AddComponent<Engine::BoxCollider>().SetSize(Vector3(4.0f, 2.0f, 0.5f));
        for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            auto* mark = GameObject::CreateChild("Mark", barrierObject->GetTransform());
            mark->GetTransform().SetLocalPosition(Vector3(x, 0.0f, 0.0f));
            // Only the mark at 1.5 is tagged small. Both replacers name the same template, so each
            // mark gives the same kind of chunk here.
            if (x > 1.0f) mark->SetTag(DestructionManager::SMALL_TAG);
        }
        barrier = &barrierObject->AddComponent<DestructionManager>();
        barrier->replacer = Engine::AssetReference("Test/Chunk");
        barrier->replacerSmall = Engine::AssetReference("Test/Chunk");
        StepFrame(STEP);
    }

    GameObject* barrierObject = nullptr;
    Engine::Rigidbody* barrierBody = nullptr;
    DestructionManager* barrier = nullptr;
};

TEST_F(BarrierTest, AHitCostsTheRelativeSpeedTimesTheOtherBodysMass) {
    auto* ball = GameObject::Create("Ball");
    ball->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -1.0f));
    auto& ballBody = ball->AddComponent<Engine::Rigidbody>();
    ballBody.SetUseGravity(false);
    ballBody.SetMass(2.0f);
    ball->AddComponent<Engine::BoxCollider>().SetSize(Vector3(0.5f, 0.5f, 0.5f));
    ballBody.SetVelocity(Vector3(0.0f, 0.0f, 10.0f));
    // The ball's front is at -0.75 and the barrier's face at -0.25, and 10 units a second covers
    // 0.2 per step, so they meet after about three frames. The loop stops at the first loss, which
    // keeps later contacts out of the result.
    for (int i = 0; i < 10 && barrier->health == 100; ++i) StepFrame(STEP);
    EXPECT_EQ(barrier->health, 70);
}

TEST_F(BarrierTest, SpinningCostsTheAngularSpeedTimesTheTwistRoundedHalfToEven) {
    // Losses of 0, 2 and 2 fit raw costs of 0.5, 1.5 and 2.5 rounded to the even neighbour;
    // rounding halves up would give 1, 2 and 3.
    const std::pair<float, int> cases[] = {{10.0f, 0}, {30.0f, 2}, {50.0f, 2}};
    for (auto [speed, loss] : cases) {
        SCOPED_TRACE(speed);
        // Health is refilled for each speed, so a loss is never added to the one before.
        barrier->health = 100;
        barrierBody->SetAngularVelocity(Vector3(0.0f, speed, 0.0f));
        StepFrame(STEP);
        EXPECT_EQ(barrier->health, 100 - loss);
    }
}

TEST_F(BarrierTest, AtNoHealthTheBarrierFliesApartIntoChunkBodies) {
    barrierBody->SetVelocity(Vector3(0.0f, 0.0f, 3.0f));
    barrierBody->SetAngularVelocity(Vector3(0.0f, 1.0f, 0.0f));
    // Health is set directly, without a hit, so the break happens in the next frame's own check.
    barrier->health = 0;
    // The reference turns empty once its object is destroyed, which lets the test see that the
    // barrier itself is gone.
    Engine::Ref<GameObject> held = barrierObject;
    StepFrame(STEP);
    auto chunks = GameObject::FindGameObjectsWithTag(DestructionManager::CHUNK_TAG);
    ASSERT_EQ(chunks.size(), 4u);
    EXPECT_FALSE(held);
    std::vector<Vector3> start;
    for (auto* chunk : chunks) {
        auto* chunkBody = chunk->GetComponent<Engine::Rigidbody>();
        ASSERT_NE(chunkBody, nullptr);
        start.push_back(chunk->GetTransform().Position());
    }
    // Chunks 0 and 3 are taken as the left and right ends. From x = -1.5 and 1.5 they should move
    // 2.25 and 0.75 forward in half a second, so their gap grows by 1.5, above the 1.0 demanded at
    // the end.
    const float spread = start[0].z - start[3].z;
    StepSeconds(0.5f, STEP);
    for (size_t i = 0; i < chunks.size(); ++i) {
        const Vector3 moved = chunks[i]->GetTransform().Position() - start[i];
        // The barrier's velocity at each chunk: 3 forward, less 1 per unit to the right (the spin).
        EXPECT_NEAR(moved.z, (3.0f - start[i].x) * 0.5f, 0.1f) << i;
    }
    EXPECT_GT(chunks[0]->GetTransform().Position().z - chunks[3]->GetTransform().Position().z, spread + 1.0f)
        << "they fly apart";
}

}  // namespace
