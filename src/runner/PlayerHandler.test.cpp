// The character's handler: creation, contact routing through the obstacle
// contracts, health changes, death and the power-gate bonus.
#include "runner/PlayerHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/flow/GameAssets.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/EngineTest.h"
#include "runner/AssGrow2.h"
#include "runner/PlayerFx.h"
#include "runner/VibroPlayer.h"
#include "runner/obstacles/IEnemy.h"
#include "runner/obstacles/IFinish.h"
#include "runner/obstacles/IJumping.h"
#include "runner/obstacles/IObstacle.h"
#include "runner/obstacles/IPositiveObstacle.h"
#include "runner/obstacles/ISneak.h"
#include "runner/obstacles/ISubjects.h"
#include "runner/obstacles/IWall.h"

namespace {

// Shared log of contract calls and handler events. Fakes and listeners append to the same list, so
// one comparison covers both what ran and in which order. It outlives a single test, so SetUp
// empties it.
std::vector<std::string> g_calls;

class TestSubject : public Engine::Behaviour, public ISubjects {
public:
    int amount = 2;
    int TakeSubject() override {
        g_calls.push_back("ISubjects");
        return amount;
    }
    ::EatType EatType() const override { return ::EatType::Burger; }
    void SetEatType(::EatType) override {}
};

// Keeps each weight it is hit with, so a test can check how often and with what health the handler
// came back to it. IsDeath starts false, and each Impact overwrites it with deadly.
class TestObstacle : public Engine::Behaviour, public IObstacle {
public:
    bool deadly = false;
    std::vector<int> weights;
    std::function<void(PlayerHandler&)> onImpact;
    bool IsDeath() const override { return _isDeath; }
    void SetIsDeath(bool v) override { _isDeath = v; }
    void Impact(int weight, PlayerHandler& player) override {
        g_calls.push_back("IObstacle");
        weights.push_back(weight);
        _isDeath = deadly;
        if (onImpact) onImpact(player);
    }
    void Deactivation() override { g_calls.push_back("Deactivation"); }

private:
    bool _isDeath = false;
};

class TestWall : public Engine::Behaviour, public IWall {
public:
    std::shared_ptr<InfoWall> Impact(PlayerHandler&) override {
        g_calls.push_back("IWall");
        auto info = std::make_shared<InfoWall>();
        info->PositionEnd = Engine::Vector3(0.0f, 0.0f, 7.0f);
        info->IsDamage = true;
        return info;
    }
    void Deactivation() override {}
};

// A null fight means that the enemy ignores the character, and the routing test expects the
// handler to stop there. TypeFightAss::None is expected to lead to OnPunch and Left to OnPunchAss.
class TestEnemy : public Engine::Behaviour, public IEnemy {
public:
    bool ignores = false;
    TypeFightAss type = TypeFightAss::None;
    std::shared_ptr<EnemyFightByPlayer> Impact(PlayerHandler&) override {
        g_calls.push_back("IEnemy");
        if (ignores) return nullptr;
        auto fight = std::make_shared<EnemyFightByPlayer>();
        fight->DirectionPlayer = Engine::Vector3(1.0f, 0.0f, 0.0f);
        fight->TypeFightAss = type;
        fight->TimeDuration = 9.0f;  // not used by the handler
        fight->IsFinish = true;      // not used by the handler
        return fight;
    }
};

// MoreThenPlayerHealth is weighed against the character's health. The default 40 lies above the
// fixture's maximum of 10, so such a way is taken; 0 is used for one that is dropped.
class TestWay : public Engine::Behaviour, public IPositiveObstacle {
public:
    TypeObstaclePositiv type = TypeObstaclePositiv::Beam;
    int moreThen = 40;
    std::shared_ptr<ObstaclePosition> GetPositionWay(PlayerHandler&) override {
        g_calls.push_back("IPositiveObstacle");
        auto way = std::make_shared<ObstaclePosition>();
        way->TypeObstacle = type;
        way->MoreThenPlayerHealth = moreThen;
        return way;
    }
};

class TestSneak : public Engine::Behaviour, public ISneak {
public:
    void Sneak(SneakFunc f) override {
        g_calls.push_back("ISneak");
        f(1.0f, 2.0f, InfoSneak{});
    }
};

class TestJump : public Engine::Behaviour, public IJumping {
public:
    bool isJump = true;
    void SetIsJump(bool v) override { isJump = v; }
    bool IsJump() const override { return isJump; }
    void Jump(JumpFunc f, int) override {
        g_calls.push_back("IJumping");
        f(nullptr, nullptr, 3.0f, JumpView::Hole);
    }
};

class TestFinish : public Engine::Behaviour, public IFinish {
public:
    void OnFinishGame() override { g_calls.push_back("IFinish"); }
};

// Builds one character with a handler, a child model that grows and listeners on the handler's
// events. Tests call the trigger and collision methods directly, so no physics step is needed, and
// then read g_calls, punch or the components.
class PlayerHandlerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
        auto* root = Engine::GameObject::Create("Player");
        auto& fx = root->AddComponent<PlayerFx>();
        fx.SetButtFX(&Engine::GameObject::CreateChild("ButtFX", root->GetTransform())
                          ->AddComponent<Engine::ParticleSystem>());
        // Maps a weight to itself from 0 to 100, so the effect's scale can be compared directly
        // with the weight: 50 gives 50.
        fx.SetSizeButtFx(Engine::AnimationCurve::Linear(0.0f, 0.0f, 100.0f, 100.0f));
        root->AddComponent<VibroPlayer>();
        auto* model = Engine::GameObject::CreateChild("Model", root->GetTransform());
        grow = &model->AddComponent<AssGrow2>();
        handler = &root->AddComponent<PlayerHandler>();
        // Maximum 10, minimum -2, current health 0. The zero start lets the tests add up later
        // weights by hand.
        handler->Setup(std::make_unique<HealthSystem>(10.0f, -2.0f, 0.0f), nullptr);
        // Makes a listener that takes arguments of any kind and records only the event's name. The
        // pointer is kept, not the text, so pass string literals.
        auto log = [](const char* name) { return [name](auto&&...) { g_calls.push_back(name); }; };
        subs += handler->OnHealthChange.Subscribe(log("OnHealthChange"));
        // OnPunch and OnPunchAss copy into the same punch, which therefore holds the latest record
        // only; check it before the next punch.
        subs += handler->OnPunch.Subscribe([this](PlayerHandler&, const EnemyEventArgs& e) {
            g_calls.push_back("OnPunch");
            punch = e;
        });
        subs += handler->OnPunchAss.Subscribe([this](PlayerHandler&, const EnemyEventArgs& e) {
            g_calls.push_back("OnPunchAss");
            punch = e;
        });
        subs += handler->OnPunchWall.Subscribe(log("OnPunchWall"));
        subs += handler->OnMovePosition.Subscribe(log("OnMovePosition"));
        subs += handler->OnJumpPosition.Subscribe(log("OnJumpPosition"));
        subs += handler->OnSneakPlayer.Subscribe(log("OnSneakPlayer"));
        subs += handler->OnNotSneakPlayer.Subscribe(log("OnNotSneakPlayer"));
        subs += handler->OnJumpPlayer.Subscribe(log("OnJumpPlayer"));
        subs += handler->OnDeadPlayer.Subscribe(log("OnDeadPlayer"));
    }
    void TearDown() override {
        subs.Clear();
        EngineTest::TearDown();
    }

    // Makes a fresh object with a trigger collider and no contract; the caller adds those. It also
    // points collider at the new object, so a later trigger call with *collider means the object
    // made last.
    Engine::GameObject* Obstacle(const std::string& name) {
        auto* go = Engine::GameObject::Create(name);
        collider = &go->AddComponent<Engine::BoxCollider>();
        collider->SetIsTrigger(true);
        return go;
    }
    HealthSystem& Health() { return *handler->GetHealthSystem(); }

    PlayerHandler* handler = nullptr;
    AssGrow2* grow = nullptr;
    Engine::Collider* collider = nullptr;
    EnemyEventArgs punch;
    Engine::Subscriptions subs;
};

TEST_F(PlayerHandlerTest, CreatePlayerSpawnsTheTemplateAtRespawnWithItsHealthRange) {
    Engine::Templates::Register("Test/PlayerCharacter", [](Engine::Scene& scene) {
        auto* root = Engine::GameObject::Create("PlayerCharacter", &scene);
        // The handler sits on a child, so CreatePlayer has to find it below the spawned root
        // instead of on the root itself.
        Engine::GameObject::CreateChild("Body", root->GetTransform())->AddComponent<PlayerHandler>();
        return root;
    });
    auto& assets = Engine::GameObject::Create("GameAssets")->AddComponent<GameAssets>();
    assets.PfPlayerTransform = Engine::AssetReference("Test/PlayerCharacter");
    auto* respawn = Engine::GameObject::Create("Respawn");
    respawn->GetTransform().SetPosition(Engine::Vector3(1.0f, 0.5f, 5.0f));

    // Both ends of the range lose their fraction toward zero: 10.9 becomes 10, and -2.7 becomes
    // -2, where rounding down would give -3. Health starts at 0.
    PlayerHandler* created =
        PlayerHandler::CreatePlayer(Engine::Vector2(10.9f, -2.7f), nullptr, &respawn->GetTransform());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetTransform().Position(), Engine::Vector3(1.0f, 0.5f, 5.0f));
    EXPECT_EQ(created->GetHealthSystem()->GetHealth(), 0.0f);
    EXPECT_EQ(created->GetHealthSystem()->GetMaxHealth(), 10.0f);
    EXPECT_EQ(created->GetHealthSystem()->GetMinHealth(), -2.0f);

    PlayerHandler* atOrigin = PlayerHandler::CreatePlayer(Engine::Vector2(10.0f, -2.0f), nullptr, nullptr);
    ASSERT_NE(atOrigin, nullptr);
    EXPECT_EQ(atOrigin->GetTransform().Position(), Engine::Vector3::Zero());
}

// One touched object and the log it must produce. The cases fill it by position, so a field added
// or moved here shifts the values in each of them.
struct RoutingCase {
    const char* name;
    std::vector<std::string> contracts;  // carried by the touched object
    bool deadly = false;
    bool enemyIgnores = false;
    TypeFightAss enemyType = TypeFightAss::None;
    TypeObstaclePositiv wayType = TypeObstaclePositiv::Beam;
    int wayMoreThen = 40;
    bool finishedBefore = false;
    std::vector<std::string> expected;  // contract calls and handler events, in order
};

TEST_F(PlayerHandlerTest, ContactsAreRoutedThroughTheContractsInTheirOrder) {
    // Listed in the exact reverse of the order in which the handler goes through them. The
    // components are added in this order, so the expected log cannot come from their order on the
    // object.
    const std::vector<std::string> all = {"IFinish", "IJumping", "ISneak",    "IPositiveObstacle",
                                          "IEnemy",  "IWall",    "IObstacle", "ISubjects"};
    // The cases share one handler, so health from pickups and the finished flag carry over. A stop
    // shows as a log that ends early: the deadly obstacle ends it at OnPunch although the object
    // also carries a wall and an enemy. The way with 0 stops before ISneak because 0 is not above
    // the health.
    const std::vector<RoutingCase> cases = {
        {"a deadly obstacle stops with a death punch",
         all,
         true,
         false,
         TypeFightAss::None,
         TypeObstaclePositiv::Beam,
         40,
         false,
         {"ISubjects", "OnHealthChange", "IObstacle", "OnPunch"}},
        {"an enemy that ignores stops",
         all,
         false,
         true,
         TypeFightAss::None,
         TypeObstaclePositiv::Beam,
         40,
         false,
         {"ISubjects", "OnHealthChange", "IObstacle", "IWall", "OnPunchWall", "IEnemy"}},
        {"a butt fight",
         {"IEnemy"},
         false,
         false,
         TypeFightAss::Left,
         TypeObstaclePositiv::Beam,
         40,
         false,
         {"IEnemy", "OnPunchAss"}},
        {"a way at the health is dropped and stops",
         {"IPositiveObstacle", "ISneak"},
         false,
         false,
         TypeFightAss::None,
         TypeObstaclePositiv::Beam,
         0,
         false,
         {"IPositiveObstacle"}},
        {"a jump way",
         {"IPositiveObstacle"},
         false,
         false,
         TypeFightAss::None,
         TypeObstaclePositiv::JumpFinish,
         40,
         false,
         {"IPositiveObstacle", "OnJumpPosition"}},
        {"a trolley is a move way",
         {"IPositiveObstacle"},
         false,
         false,
         TypeFightAss::None,
         TypeObstaclePositiv::Trolley,
         40,
         false,
         {"IPositiveObstacle", "OnMovePosition"}},
        // Last: crossing the finish sets the finished flag for good.
        {"every contract, nothing stops",
         all,
         false,
         false,
         TypeFightAss::None,
         TypeObstaclePositiv::Beam,
         40,
         false,
         {"ISubjects", "OnHealthChange", "IObstacle", "IWall", "OnPunchWall", "IEnemy", "OnPunch",
          "IPositiveObstacle", "OnMovePosition", "ISneak", "OnSneakPlayer", "IJumping", "OnJumpPlayer",
          "IFinish"}},
        {"after the finish a deadly obstacle goes on",
         {"IObstacle", "IWall"},
         true,
         false,
         TypeFightAss::None,
         TypeObstaclePositiv::Beam,
         40,
         true,
         {"IObstacle", "IWall", "OnPunchWall"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        auto* go = Obstacle("Thing");
        for (const auto& contract : c.contracts) {
            if (contract == "ISubjects") go->AddComponent<TestSubject>();
            if (contract == "IObstacle") go->AddComponent<TestObstacle>().deadly = c.deadly;
            if (contract == "IWall") go->AddComponent<TestWall>();
            if (contract == "IEnemy") {
                auto& enemy = go->AddComponent<TestEnemy>();
                enemy.ignores = c.enemyIgnores;
                enemy.type = c.enemyType;
            }
            if (contract == "IPositiveObstacle") {
                auto& way = go->AddComponent<TestWay>();
                way.type = c.wayType;
                way.moreThen = c.wayMoreThen;
            }
            if (contract == "ISneak") go->AddComponent<TestSneak>();
            if (contract == "IJumping") go->AddComponent<TestJump>();
            if (contract == "IFinish") go->AddComponent<TestFinish>();
        }
        if (c.finishedBefore) handler->AlternativeFinish(0.5f);
        handler->OnTriggerEnter(*collider);
        EXPECT_EQ(g_calls, c.expected);
        // Without this the pickup in the next case would hit the old obstacle again and put an
        // extra IObstacle into that log.
        handler->OnTriggerExit(*collider);  // forgets the obstacle
    }
}

TEST_F(PlayerHandlerTest, PunchRecordsCarryTheHandlersOwnDelayAndFinishFlag) {
    // A death punch has no fight data behind it: the direction (0, 0, 1) is the handler's own, and
    // IsDead is set.
    Obstacle("Deadly")->AddComponent<TestObstacle>().deadly = true;
    handler->OnTriggerEnter(*collider);
    EXPECT_EQ(punch.PunchDirection, Engine::Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(punch.IsDead);
    EXPECT_EQ(punch.TypeFightAss, TypeFightAss::None);

    Obstacle("Rival")->AddComponent<TestEnemy>();
    handler->OnTriggerEnter(*collider);
    EXPECT_EQ(punch.PunchDirection, Engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(punch.TimeDuration, 0.2f);
    EXPECT_FALSE(punch.IsFinish);

    handler->PunchPlayer(Engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(punch.TypeFightAss, TypeFightAss::Well);
    EXPECT_FALSE(punch.IsDead);
    EXPECT_EQ(punch.TimeDuration, 0.0f);
}

TEST_F(PlayerHandlerTest, ContactsAreTraced) {
    auto* go = Obstacle("Gate");
    go->AddComponent<TestWall>();
    go->AddComponent<TestFinish>();
    handler->OnTriggerEnter(*collider);
    auto lines = Driver().TraceOf("contact");
    // ASSERT ends the test here on a wrong count, since the lines below index two entries. One
    // contact gives one line for each contract it reaches, the wall before the finish.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["contract"], "IWall");
    EXPECT_EQ(lines[0]["object"], "Gate");
    EXPECT_EQ(lines[1]["contract"], "IFinish");
    EXPECT_TRUE(handler->IsFinish());
}

TEST_F(PlayerHandlerTest, TheRememberedObstacleFeelsEveryWeightUntilLeftOrSwitchedOff) {
    auto* go = Obstacle("Wall");
    auto& obstacle = go->AddComponent<TestObstacle>();
    // The contact comes first, at health 0, and gives the leading 0 in weights. Then 0 + 3.9 gives
    // 3, a change of 0 gives 3 again, and 3.9 - 5.4 = -1.5 gives -1.
    handler->OnTriggerEnter(*collider);
    Health().Heal(3.9f);      // weight truncated toward zero
    handler->HealthUpate(0);  // a pickup worth 0 still changes nothing but re-impacts
    Health().Damage(5.4f);    // -1.5
    EXPECT_EQ(obstacle.weights, (std::vector<int>{0, 3, 3, -1}));
    // The size gets the exact health, while the obstacle gets it cut to a whole number.
    EXPECT_EQ(grow->LastSwitchSize(), -1.5f);

    // Switched off: no longer impacted.
    go->SetActive(false);
    // Health moves to -0.5 without an impact, but the obstacle stays remembered: once active again
    // it feels the next change, to 0.5, without a new contact.
    Health().Heal(1.0f);
    EXPECT_EQ(obstacle.weights.size(), 4u);
    go->SetActive(true);
    Health().Heal(1.0f);
    EXPECT_EQ(obstacle.weights.size(), 5u);

    // Leaving another obstacle forgets it.
    auto* other = Obstacle("Other");
    other->AddComponent<TestObstacle>();
    // collider now means Other, which was never entered. Leaving it still clears the memory of
    // Wall.
    handler->OnTriggerExit(*collider);
    Health().Heal(1.0f);
    EXPECT_EQ(obstacle.weights.size(), 5u);
    EXPECT_EQ(handler->LastObstacle(), nullptr);

    // Destroyed while remembered: forgotten at the next change.
    auto* doomed = Obstacle("Doomed");
    doomed->AddComponent<TestObstacle>();
    handler->OnTriggerEnter(*collider);
    // The test sends no exit call, so the handler must notice by itself that the remembered
    // obstacle is gone. From here collider belongs to the destroyed object and is not used again.
    Engine::Object::DestroyImmediate(doomed);
    Health().Heal(1.0f);
    EXPECT_EQ(handler->LastObstacle(), nullptr);
}

TEST_F(PlayerHandlerTest, AnImpactThatChangesTheHealthIsReimpactedOnceNotFromInsideItself) {
    auto& crusher = Obstacle("Crusher")->AddComponent<TestObstacle>();
    // Each impact costs health (at the minimum the change is still raised).
    crusher.onImpact = [](PlayerHandler& player) { player.GetHealthSystem()->Damage(1.0f); };
    Health().Heal(3.0f);
    handler->OnTriggerEnter(*collider);
    // The contact at 3 costs 1, and that change brings one more impact at 2. This one costs 1 as
    // well, down to 1, but a change raised inside such a repeat starts no further impact;
    // otherwise each impact would call the next without end.
    EXPECT_EQ(crusher.weights, (std::vector<int>{3, 2})) << "the contact, then once for its own change";
    Health().Heal(4.0f);
    // Health was 1, so healing 4 gives an impact at 5. Its own cost brings no second entry.
    EXPECT_EQ(crusher.weights, (std::vector<int>{3, 2, 5}));
    Health().Damage(100.0f);
    Health().Damage(100.0f);  // unchanged at the minimum, still a change event
    EXPECT_EQ(crusher.weights.size(), 5u);
}

TEST_F(PlayerHandlerTest, SizeChangesSetTheGrowDirection) {
    handler->HealthUpate(-1);
    EXPECT_EQ(grow->GetStateAssGrow(), StateAssGrow::Down);
    // A change of 0 counts as growth. It comes after a Down, so the switch to Up is visible.
    handler->HealthUpate(0);
    EXPECT_EQ(grow->GetStateAssGrow(), StateAssGrow::Up);
    handler->DamagePlayer(1);
    EXPECT_EQ(grow->GetStateAssGrow(), StateAssGrow::Down);
    EXPECT_EQ(Health().GetHealth(), -2.0f);
}

TEST_F(PlayerHandlerTest, DeathIsReportedOnceAndASolidJumpKills) {
    auto* go = Obstacle("Block");
    go->AddComponent<TestJump>().isJump = false;
    // Three calls that can mean death follow one another: a collision with a jump whose IsJump is
    // false, the full-damage notice and Die. OnDeadPlayer is counted over all of them and must
    // come once.
    handler->OnCollisionEnter(
        Engine::Collision(collider, nullptr, {}, Engine::Vector3::Zero(), Engine::Vector3::Zero()));
    Health().OnFullDamage();
    Health().Die();
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "OnDeadPlayer"), 1);
    EXPECT_TRUE(handler->IsDead());
}

struct BonusCase {
    float max;
    float health;
    int bonus;
    float expectedMax;
    float expectedHealth;
};

TEST_F(PlayerHandlerTest, ThePowerGateBonusRaisesTheMaximumTo37ButNeverLowersIt) {
    // 9 + 5 = 14 passes the maximum 10, so it rises to 37 and the health keeps all 14. 9 + 1 = 10
    // only reaches it, so nothing is raised. 48 + 5 = 53 is cut to the maximum of 50, which is
    // already above 37.
    const std::vector<BonusCase> cases = {
        {10.0f, 9.0f, 5, 37.0f, 14.0f},
        {10.0f, 9.0f, 1, 10.0f, 10.0f},
        {50.0f, 48.0f, 5, 50.0f, 50.0f},  // content with a higher maximum keeps it
    };
    for (const auto& c : cases) {
        // A new health system per case; the character, its model and its effect stay the same, so
        // the checks after the loop see what the last case left.
        handler->Setup(std::make_unique<HealthSystem>(c.max, -2.0f, c.health), nullptr);
        int praised = 0;
        auto sub = handler->OnPraisePlayer.Subscribe([&](PlayerHandler&) { ++praised; });
        handler->FinishBonusAssTap(c.bonus, 1);
        EXPECT_EQ(Health().GetMaxHealth(), c.expectedMax);
        EXPECT_EQ(Health().GetHealth(), c.expectedHealth);
        EXPECT_EQ(praised, 1);
    }
    EXPECT_TRUE(grow->UsesFinishCurveGrow());
    // The effect is sized for the last weight and played.
    Engine::ParticleSystem* fx = handler->GetComponent<PlayerFx>()->ButtFX();
    // The last case ends at health 50, and the curve from SetUp maps 50 to 50.
    EXPECT_FLOAT_EQ(fx->GetTransform().LocalScale().x, 50.0f);
    EXPECT_TRUE(fx->IsPlaying());
}

}  // namespace
