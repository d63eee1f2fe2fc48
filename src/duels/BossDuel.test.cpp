// The duel fighters and the boss duel: health, blows and body size of a
// fighter, the battle record, and whole duels won and lost.
#include <gtest/gtest.h>

#include <type_traits>

#include "core/flow/FlowTestScene.h"
#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "duels/BattleInfoScene.h"
#include "duels/FightGate.h"
#include "duels/FightJolvekPanel.h"
#include "duels/FightJolvekSystem.h"
#include "duels/FinishCameraController.h"
#include "duels/JolvekEnemy.h"
#include "duels/JolvekPlayer.h"
#include "engine/camera/SmoothPath.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Timers.h"

using Modules::Saves::Saves;

namespace {

// The skins' clips fire "Punch" at the contact; here a fighter's blow lands
// 0.3 s after its strike animation starts.
template <class Fighter>
class StrikingFighter : public Fighter {
public:
    // The enemy's contact comes _timeDurationFightEnemy later than the player's. With if constexpr
    // that field is looked up only when the base class is JolvekEnemy.
    void JolvekFight() override {
        Fighter::JolvekFight();
        float delay = 0.3f;
        if constexpr (std::is_same_v<Fighter, JolvekEnemy>) delay += this->_timeDurationFightEnemy;
        Engine::Timers::After(delay,
                              [this] {
                                  // The fighter can die between the start of its strike and the
                                  // contact, and a dead one must not land a blow.
                                  if (!this->IsDead()) this->Punch();
                              },
                              {.owner = this});
    }
};

class BossDuelTest : public Jolvo::Testing::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        // Both handlers stamp the game time, so a test can measure the gap between the traced
        // result and the event. A win is recognised by _coins above zero, a loss by the counter.
        _win = GameEvents::OnGameGateWin.Subscribe([this](int coins) {
            _coins = coins;
            _endTime = Engine::Time::GameTime();
        });
        _lose = GameEvents::OnGameLose.Subscribe([this] {
            ++_losses;
            _endTime = Engine::Time::GameTime();
        });
    }

    // A boss finish with both fighters, and a duel panel whose gate gives every sector the damage.
    FightJolvekSystem& MakeDuel(float gateDamage) {
        Engine::Runtime::BeginConstruction();
        auto* finish = Engine::GameObject::Create("FinishBoss");
        auto& system = finish->AddComponent<FightJolvekSystem>();
        _player = &Engine::GameObject::CreateChild("Player", finish->GetTransform())
                       ->AddComponent<StrikingFighter<JolvekPlayer>>();
        _enemy = &Engine::GameObject::CreateChild("Enemy", finish->GetTransform())
                      ->AddComponent<StrikingFighter<JolvekEnemy>>();
        system._jolvekPlayer = _player;
        system._jolvekEnemy = _enemy;
        auto& panel = Engine::GameObject::Create("FightJolvek")->AddComponent<FightJolvekPanel>();
        auto* gateObject = Engine::GameObject::CreateChild("Gate", panel.GetTransform());
        auto& gate = gateObject->AddComponent<FightGate>();
        gate._showOnStart = false;
        gate._rootArrow =
            &Engine::GameObject::CreateChild("Arrow", gateObject->GetTransform())->GetTransform();
        gate._menuSubGame = Engine::GameObject::CreateChild("Menu", gateObject->GetTransform());
        // Each marker gets its own InfoLine entry, and both carry the same damage, so a blow's
        // strength doesn't depend on where the tap stops the arrow.
        for (float angle : {0.0f, -90.0f}) {
            auto& marker =
                Engine::GameObject::CreateChild("Marker", gateObject->GetTransform())->GetTransform();
            marker.SetLocalEulerAngles({0.0f, 0.0f, angle});
            gate.angleMarkers.push_back(&marker);
            gate.InfoLine.push_back({{}, gateDamage, 0, 0, 0, 0, {}});
        }
        panel._fightGate = &gate;
        _gate = &gate;
        Engine::Runtime::EndConstruction();
        return system;
    }

    // Runs the finish: the line's event, the panel's start, then taps the gate at every turn.
    void Fight(int maxFrames = 6000) {
        StepFrames(2);
        GameEvents::OnFinishGame.Invoke();
        GameEvents::OnFightJolvekStart.Invoke();
        // The condition also plays the duel: each check taps the gate if the arrow is swinging and
        // unlocked, then looks for a result. Running out of frames isn't reported here, so the
        // caller has to assert _coins or _losses first.
        Driver().StepUntil(
            [this] {
                if (_gate->IsSwinging() && !_gate->IsLocked()) _gate->OnClickStopArrow();
                return _coins > 0 || _losses > 0;
            },
            maxFrames);
    }
    // Gives the traced time of the first line with that result, or -1, a time no duel can have,
    // when there is none.
    double ResultTime(const char* result) {
        for (const auto& line : TraceOf("duel"))
            if (line.value("result", "") == std::string(result)) return line.value("time", 0.0);
        return -1.0;
    }

    JolvekPlayer* _player = nullptr;
    JolvekEnemy* _enemy = nullptr;
    FightGate* _gate = nullptr;
    int _coins = 0;
    int _losses = 0;
    float _endTime = 0.0f;
    Engine::Subscription _win, _lose;
};

TEST_F(BossDuelTest, FighterHealthBlowsAndBodySize) {
    Engine::Runtime::BeginConstruction();
    auto& fighter = Engine::GameObject::Create("Fighter")->AddComponent<JolvekPlayer>();
    Engine::Runtime::EndConstruction();
    fighter.Init(60, 30.0f, FinishType::AssFight);
    // 14 is the middle of the range from -2 at no health to the 30 given to Init: -2 + 0.5 x 32.
    EXPECT_FLOAT_EQ(fighter.AssSizeOf(30), 14.0f);  // half health
    EXPECT_FLOAT_EQ(fighter.AssSizeOf(0), -2.0f);
    int deaths = 0;
    auto sub = fighter.OnDead.Subscribe([&] { ++deaths; });
    fighter.Damage(55.0f, 0);
    EXPECT_FLOAT_EQ(fighter.GetHealth(), 5.0f);
    fighter.Damage(0.9f, 0);  // below one point: the hit plays, no health goes
    EXPECT_FLOAT_EQ(fighter.GetHealth(), 5.0f);
    // At health 5 a blow of exactly 5 counts as deadly and one of 4 doesn't.
    EXPECT_TRUE(fighter.IsCheckDead(5));
    EXPECT_FALSE(fighter.IsCheckDead(4));
    fighter.Damage(5.0f, 0);  // the remaining health kills
    EXPECT_FLOAT_EQ(fighter.GetHealth(), 0.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(fighter.IsDead());

    Engine::Runtime::BeginConstruction();
    auto& empty = Engine::GameObject::Create("Empty")->AddComponent<JolvekEnemy>();
    Engine::Runtime::EndConstruction();
    empty.Init(0, 30.0f, FinishType::AssFight);
    EXPECT_FLOAT_EQ(empty.AssSizeOf(0), -2.0f);  // a zero maximum shows the smallest size
    empty.UpdatePraise(1, "Wow");
    // The starting pair matches neither expectation, so an attack event that never fires fails the
    // test.
    std::pair<int, std::string> praise{-1, "x"};
    auto attack = empty.OnAttack.Subscribe([&](float, int, int p, std::string t) { praise = {p, t}; });
    empty.Punch();  // without the new punch the enemy passes no praise
    EXPECT_EQ(praise, (std::pair<int, std::string>{0, ""}));
    empty._isNewPunch = true;
    empty.Punch();
    EXPECT_EQ(praise, (std::pair<int, std::string>{1, "Wow"}));
}

TEST_F(BossDuelTest, BossSkinsFollowTheListAndTheBattleRecordRoundTrips) {
    // The saved value 3 lies past the end of the two-entry list below, yet the chosen skin must be
    // one of its entries.
    Saves::EnemySkinValue().SetValue(3);
    Engine::Runtime::BeginConstruction();
    auto& enemy = Engine::GameObject::Create("Enemy")->AddComponent<JolvekEnemy>();
    enemy._skinsIds = {"Enemy_1", "Enemy_2"};
    Engine::Runtime::EndConstruction();
    StepFrame();
    EXPECT_EQ(Saves::EnemySkinSetup().Value(), "Enemy_2");
    // With no ids to choose from, the selection must log a warning instead of indexing the empty
    // list.
    enemy._skinsIds.clear();
    enemy.SelectSkinForFinish();
    bool warned = false;
    for (const auto& line : _log.Lines())
        warned = warned || line.text.find("Number of skins is zero.") != std::string::npos;
    EXPECT_TRUE(warned);

    BattleInfoScene::Register();
    BattleInfoScene battle;
    battle.NameScene = SceneName::MiniGameFightPalmV2;
    battle.BattleName.mTerm = "Battle_3";
    battle.CoastBattle = 4;
    battle.HealthEnemy = 300;
    battle.DamageEnemy = 12;
    battle.SkinEnemy = "Enemy_7";
    battle.NameEnemy = "Rex";
    ASSERT_TRUE(Modules::Saves::Serializer::Save(BattleInfoScene::FILE_NAME, battle));
    auto loaded = Modules::Saves::Serializer::Load<BattleInfoScene>(BattleInfoScene::FILE_NAME);
    // Asserted before the comparison below dereferences the loaded value.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, battle);
}

TEST_F(BossDuelTest, AWonDuelPays250CoinsHalfASecondAfterTheFinalBlow) {
    Saves::LevelComplete().SetValue(4);
    // Two blows are needed: a boss with 140 health drops by 84 to 56, answers once, and falls to
    // the second blow. That answer takes at most 26.4 of the player's 120, so the player can't
    // lose first.
    FightJolvekSystem& system = MakeDuel(60.0f);  // 60% of the boss's health per blow
    Fight();
    ASSERT_EQ(_coins, 250);
    EXPECT_TRUE(system.IsComplete());
    EXPECT_EQ(_player->GetMaxHP(), 120.0f);  // 70 + push-force level 1 x 50
    EXPECT_GE(_enemy->GetMaxHP(), 132.0f);   // 120 + 10..20%
    EXPECT_LE(_enemy->GetMaxHP(), 144.0f);
    EXPECT_EQ(Saves::LevelComplete().Value(), 5);
    EXPECT_EQ(Saves::EnemySkinValue().Value(), 1);
    EXPECT_EQ(Saves::FightAssComplete().Value(), 1);
    EXPECT_NEAR(_endTime - ResultTime("won"), 0.5, 0.02);
    // The killing blow is struck with impact 2; the boss answered once with 15..22% of 120.
    int enemyStrikes = 0;
    // The bounds are 0.15 x 120 = 18 and 0.22 x 120 = 26.4, with a little slack for float
    // rounding. The default of -1 makes a strike without an impact value fail.
    for (const auto& line : TraceOf("duel")) {
        if (line.value("event", "") != "strike") continue;
        if (line.value("side", "") == "enemy") {
            ++enemyStrikes;
            EXPECT_GE(line.value("damage", 0.0), 18.0 - 1e-4);
            EXPECT_LE(line.value("damage", 0.0), 26.4 + 1e-4);
            EXPECT_EQ(line.value("impact", -1), 0);
        }
    }
    EXPECT_EQ(enemyStrikes, 1);
    auto lines = TraceOf("duel");
    // The size is unsigned, so lines.size() - 2 would wrap round on a shorter trace; the assertion
    // stops the test before that index is used. The final blow must come right before the result.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back().value("result", ""), "won");
    EXPECT_EQ(lines[lines.size() - 2].value("event", ""), "blow");
    EXPECT_EQ(lines[lines.size() - 2].value("impact", -1), 2);
    EXPECT_EQ(lines[lines.size() - 2].value("enemy", -1.0), 0.0);
    // Three seconds is longer than the 1.8 a loss takes to be raised, so a loss still pending
    // after the win would show up here.
    StepSeconds(3.0f);
    EXPECT_EQ(_losses, 0);  // nothing of the duel acts any more
}

TEST_F(BossDuelTest, ALostDuelRaisesTheLossAfterTheFinalBlow) {
    // 0.5% of the boss's health stays under one point for any maximum below 200, so only the
    // player can lose health.
    MakeDuel(0.5f);  // below one point of the boss's health: the hits take nothing
    Fight();
    ASSERT_EQ(_losses, 1);
    EXPECT_EQ(_coins, 0);
    EXPECT_FLOAT_EQ(_enemy->GetHealth(), _enemy->GetMaxHP());
    EXPECT_FLOAT_EQ(_player->GetHealth(), 0.0f);
    EXPECT_EQ(Saves::LevelComplete().Value(), 0);
    EXPECT_NEAR(_endTime - ResultTime("lost"), 1.8, 0.02);
    // A damage timer still running here could land a blow after the duel has been decided.
    EXPECT_FALSE(Engine::Timers::IsRunning(DuelCore::DAMAGE_TIMER));
}

TEST_F(BossDuelTest, TheFinishCameraStartsTheDuelThreeSecondsAfterInit) {
    Saves::ValueBossEnd().SetValue("new_blue");
    Engine::Runtime::BeginConstruction();
    auto* object = Engine::GameObject::Create("FinishCamera");
    auto& path = object->AddComponent<Engine::SmoothPath>();
    // Three different heights show which waypoints Init changes: the first keeps its 2, the other
    // two end at the raised height.
    path.SetWaypoints({{{0, 2, 0}}, {{0, 3, 5}}, {{0, 4, 10}}});
    auto& camera = object->AddComponent<FinishCameraController>();
    camera._smoothPath = &path;
    Engine::Runtime::EndConstruction();
    int starts = 0;
    auto sub = GameEvents::OnFightJolvekGame.Subscribe([&] { ++starts; });
    // Four seconds exceed the three-second delay, so a countdown started by construction instead
    // of Init would be caught.
    StepSeconds(4.0f);
    EXPECT_EQ(starts, 0);  // nothing before Init
    camera.Init();
    EXPECT_FLOAT_EQ(path.Waypoints()[0].position.y, 2.0f);
    EXPECT_FLOAT_EQ(path.Waypoints()[1].position.y, FinishCameraController::RAISED_WAYPOINT_HEIGHT);
    EXPECT_FLOAT_EQ(path.Waypoints()[2].position.y, FinishCameraController::RAISED_WAYPOINT_HEIGHT);
    // Checks at 2.9 s and 3.2 s after Init bracket the three-second mark without depending on the
    // exact frame.
    StepSeconds(2.9f);
    EXPECT_EQ(starts, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(starts, 1);
    // Long enough for a repeating timer to fire again; the duel must start only once.
    StepSeconds(4.0f);
    EXPECT_EQ(starts, 1);
}

}  // namespace
