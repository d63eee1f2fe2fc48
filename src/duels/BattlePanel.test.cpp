// The arena entry: the battle card's roll, its energy check and countdown,
// starting a battle (saved, paid once, the arena loaded), and the arena zone.
#include "duels/BattlePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/flow/FlowTestScene.h"
#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "duels/EnergyCounter.h"
#include "duels/MiniGameTutorial.h"
#include "duels/MiniGameZone.h"
#include "duels/SkinChangeFight.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationEvents.h"
#include "services/AdGateTestFixture.h"
#include "services/EventsAnalytics.h"
#include "services/EventsMetaTutorial.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;
using Difficulty = BattlePanel::Difficulty;

namespace {

// One row of the table below: both healths, the two percentages and the result. The note beside a
// row gives the ratio and the limit it is held against, 100 minus the percentage of that branch.
struct DifficultyCase {
    int enemy, player;
    float percentMedium, percentHard;
    Difficulty expected;
};

// DifficultyOf is static and reads no saved state, so the table runs without a scene or a card.
TEST(BattleCardDifficulty, FollowsTheHealthRatio) {
    const DifficultyCase cases[] = {
        {80, 100, 30.0f, 15.0f, Difficulty::Normal},   // 80 > 70
        {60, 100, 30.0f, 15.0f, Difficulty::Easy},     // 60 <= 70
        {100, 100, 30.0f, 15.0f, Difficulty::Normal},  // the hard branch, 100 > 85
        {100, 100, 30.0f, 0.0f, Difficulty::Hard},     // 100 > 100 fails
        {150, 100, 30.0f, 15.0f, Difficulty::Hard},    // 66 <= 85
        {110, 100, 30.0f, 15.0f, Difficulty::Normal},  // 90 > 85
        {0, 0, 30.0f, 15.0f, Difficulty::Normal},      // an even match, no division by zero
        {5, 0, 30.0f, 15.0f, Difficulty::Hard},
    };
    // EXPECT_EQ carries on after a failure, so the message names the pair of healths to show which
    // row broke.
    for (const DifficultyCase& c : cases)
        EXPECT_EQ(BattlePanel::DifficultyOf(c.enemy, c.player, c.percentMedium, c.percentHard), c.expected)
            << c.enemy << " against " << c.player;
}

// The 59.99 row guards the flooring, since rounding would print 0:60, and the -3 row guards the
// clamp at zero.
TEST(BattleCardCountdown, ShowsMinutesAndSeconds) {
    const std::pair<float, const char*> cases[] = {
        {75.5f, "1:15"}, {59.99f, "0:59"}, {0.0f, "0:00"}, {600.0f, "10:00"}, {-3.0f, "0:00"}};
    for (const auto& [remaining, text] : cases) EXPECT_EQ(BattlePanel::FormatRestoreTime(remaining), text);
}

// OpenMiniGame casts NameScene to a build index, so ARENA_V2 has to equal the integer value of
// SceneName::MiniGameFightPalmV2 for the right arena to load.
constexpr int GYM = 2;
constexpr int ARENA = 3;
constexpr int ARENA_V2 = 4;

// Builds the gym as a real scene that can be loaded and unloaded, so a started battle can be
// followed through to the change of scene. Each test picks its saved values first and then calls
// OpenGym, which returns the card.
class ArenaEntryTest : public Jolvo::Testing::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        // Both record types are registered up front, because tests save and load them before the
        // card has had a reason to do so.
        BattleInfoScene::Register();
        EnergyInfo::Register();
        Engine::GameObject::Create("EventsAnalytics")->AddComponent<EventsAnalytics>();
        // The numbers the checks rest on: the player has 12 damage and 100 health, the Hard limit
        // lies at 100 - 15 = 85, and one unit of energy takes 50 seconds to come back.
        WriteAsset("Settings/MetaConfig", R"({"_damage": 12, "_damageMax": 100, "_health": 100,
            "_healthMax": 1000, "_healthEnemyBattle": 90, "_damageEnemyBattle": 8, "_upDamageEnemyBattle": 2,
            "_upHealthEnemyBattle": 15, "_percentMedium": 30, "_percentHard": 15, "_maxEnergy": 100,
            "_energyPerSecond": 50})");
        // The upper ends are not drawn: [0, 10] adds 0 to 9 health and [0, 3] adds 0 to 2 damage.
        WriteAsset("Settings/ArenaConfig",
                   R"({"_pointsRandombBattleHealthAdd": [0, 10], "_pointsRandombBattleDamageAdd": [0, 3]})");
        WriteAsset("Settings/NameEnemy", R"({"_nameEnemy": ["Brick", "Tank", "Titan"]})");
        // Player_1 is the player's own skin, which leaves one locked skin on the same page and one
        // skin on another page for the opponent.
        WriteAsset("Settings/StorePageSettings",
                   R"({"_storePages": [{"_items": [{"_id": "Player_1", "_isLocked": false},
                       {"_id": "Player_2", "_isLocked": true}]}, {"_items": [{"_id": "Player_3"}]}]})");
        Saves::SelectedStoreItem().SetValue("Player_1");
        Engine::SceneManager::Register(GYM, "Location", [this](Engine::Scene& scene) { BuildGym(scene); });
        // An arena only notes its number when it is built, so a test can tell which one was loaded
        // and how often. The loop variable is captured by value, since the callback runs long
        // after the loop has ended.
        for (int arena : {ARENA, ARENA_V2})
            Engine::SceneManager::Register(arena, "Arena" + std::to_string(arena),
                                           [this, arena](Engine::Scene&) { _arenasBuilt.push_back(arena); });
    }

    // The game scene's settings manager, then the gym with its card.
    BattlePanel& OpenGym(int savedEnergy) {
        CreateSettingsManager();
        // Saved before the gym loads, so that the energy counter created with the scene finds this
        // amount.
        SaveEnergy(savedEnergy);
        // Additive loading keeps the objects the test has already made, such as the settings
        // manager.
        Engine::SceneManager::LoadScene(GYM, Engine::LoadSceneMode::Additive);
        StepFrames(2);
        // BuildGym sets _panel while the scene loads, so it can't be read any earlier.
        return *_panel;
    }
    void SaveEnergy(int energy) {
        // Stamped with the present time, so there is no time away to restore energy for, and the
        // card starts with exactly this amount.
        EXPECT_TRUE(Serializer::Save(EnergyCounter::DATA_SAVE, EnergyInfo{energy, Engine::Clock::Now()}));
    }

    // Stands in for the gym scene: a manager with its three configs, the energy counter, the scene
    // loader, and a card with its labels, views and portraits. All of it is created in the given
    // scene or below the card, so it disappears when the gym is unloaded.
    void BuildGym(Engine::Scene& scene) {
        using Engine::GameObject;
        auto& meta = GameObject::Create("GameHandleMeta", &scene)->AddComponent<GameHandleMeta>();
        meta._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
        meta._nameConfig.SetReference(Engine::AssetReference("Settings/NameEnemy"));
        meta._arenaConfig.SetReference(Engine::AssetReference("Settings/ArenaConfig"));
        _energy = &GameObject::Create("Energy", &scene)->AddComponent<EnergyCounter>();
        auto& loader = GameObject::Create("Loader", &scene)->AddComponent<MyUtilites::LoadAsyncScene>();
        loader._isAutoInit = false;
        auto* card = GameObject::Create("BattlePanel", &scene);
        auto& panel = card->AddComponent<BattlePanel>();
        _panel = &panel;
        panel._energyCounter = _energy;
        panel._loadAsyncScene = &loader;
        // UnloadScene unloads the scene with this number, so it must be the one the gym is
        // registered under.
        panel._scene = GYM;
        panel._localizedEasy = Engine::LocalizedString("Easy");
        panel._localizedNormal = Engine::LocalizedString("Normal");
        panel._localizedHard = Engine::LocalizedString("Hard");
        // The placeholder takes the missing amount, so being one short reads "1 more energy
        // needed".
        panel._localizedEnergy = Engine::LocalizedString("{0} more energy needed");
        // The costs differ, so the energy left after a start shows which battle was paid for: from
        // 10, battle 0 leaves 6 and battle 1 leaves 4.
        for (auto [scene, cost] :
             {std::pair{SceneName::MiniGameFightPalm, 4}, {SceneName::MiniGameFightPalmV2, 6}}) {
            BattleInfoScene battle;
            battle.NameScene = scene;
            // The terms double as the displayed texts, which the check of the title relies on.
            battle.BattleName.mTerm = scene == SceneName::MiniGameFightPalm ? "Street fight" : "Rooftop duel";
            battle.CoastBattle = cost;
            panel._battleInfoSceneList.push_back(battle);
        }
        // Makes each label a child of the card, so the labels go when the card does.
        auto label = [card](const char* name) {
            return &GameObject::CreateChild(name, card->GetTransform())->AddComponent<Engine::Text>();
        };
        panel._textBattleName = label("Title");
        panel._nameEnemy = label("EnemyName");
        panel._textDamagePlayer = label("DamagePlayer");
        panel._textHealthPlayer = label("HealthPlayer");
        panel._textDamageEnemy = label("DamageEnemy");
        panel._textHealthEnemy = label("HealthEnemy");
        panel._textDifficulty = label("Difficulty");
        panel._textEnergyStart = label("EnergyCost");
        panel._textRestoreTime = label("RestoreTime");
        panel._textMissingEnergy = label("MissingEnergy");
        panel._panelBattleInfo = GameObject::CreateChild("BattleInfo", card->GetTransform());
        panel._panelNotEnough = GameObject::CreateChild("NotEnough", card->GetTransform());
        panel._playerSkin =
            &GameObject::CreateChild("PlayerPortrait", card->GetTransform())->AddComponent<SkinChangeFight>();
        panel._enemySkin =
            &GameObject::CreateChild("EnemyPortrait", card->GetTransform())->AddComponent<SkinChangeFight>();
    }

    std::shared_ptr<BattleInfoScene> SavedBattle() {
        // Gives null as long as no battle has been saved, which the test of the short card uses as
        // proof that nothing was written.
        return Serializer::Load<BattleInfoScene>(BattlePanel::BattleName);
    }
    int StartsReported() {
        int n = 0;
        // The comparison counts as 1 or 0, so the sum is the number of start events; a line
        // without a name falls back to an empty string and adds nothing.
        for (const auto& line : TraceOf("analytics")) n += line.value("name", "") == "meta_start_battle";
        return n;
    }

    // This pointer and the next belong to the gym scene and must not be used once a started battle
    // has unloaded it.
    BattlePanel* _panel = nullptr;
    EnergyCounter* _energy = nullptr;
    std::vector<int> _arenasBuilt;
};

// Opens and closes the same card four times and checks that the card, its labels and the saved
// file agree on each roll.
TEST_F(ArenaEntryTest, EachShowingRollsANewOpponentAndSavesTheBattle) {
    Saves::BattleLvl().SetValue(3);
    Saves::BattleSceneLoad().SetValue(7);  // beyond the list: battle 0, saved as 0
    BattlePanel& panel = OpenGym(10);
    // Holds copies, because CurrentBattleInfo returns a reference to the one member that the next
    // OpenPanel overwrites.
    std::vector<BattleInfoScene> rolls;
    for (int i = 0; i < 4; ++i) {
        panel.OpenPanel();
        EXPECT_EQ(panel.CurretnState(), "Show");
        const BattleInfoScene& battle = panel.CurrentBattleInfo();
        rolls.push_back(battle);
        // Checked on each pass: the first showing replaces the 7, and the later ones must leave
        // the 0 alone.
        EXPECT_EQ(Saves::BattleSceneLoad().Value(), 0);
        EXPECT_EQ(battle.NameScene, SceneName::MiniGameFightPalm);
        EXPECT_EQ(battle.CoastBattle, 4);
        EXPECT_TRUE(battle.NameEnemy == "Brick" || battle.NameEnemy == "Tank" || battle.NameEnemy == "Titan")
            << battle.NameEnemy;
        // Player_1 is missing here because the opponent doesn't get the player's own skin while
        // there are others; the locked Player_2 may still be drawn.
        EXPECT_TRUE(battle.SkinEnemy == "Player_2" || battle.SkinEnemy == "Player_3") << battle.SkinEnemy;
        EXPECT_GE(battle.DamageEnemy, 12);  // 8 + 2 x (3 - 1), plus 0 to 2
        EXPECT_LE(battle.DamageEnemy, 14);
        EXPECT_GE(battle.HealthEnemy, 120);  // 90 + 15 x 2, plus 0 to 9
        EXPECT_LE(battle.HealthEnemy, 129);
        // The labels and the saved record show this battle.
        EXPECT_EQ(panel._nameEnemy->GetText(), battle.NameEnemy);
        EXPECT_EQ(panel._textBattleName->GetText(), "Street fight");
        EXPECT_EQ(panel._textDamagePlayer->GetText(), "12");
        EXPECT_EQ(panel._textHealthPlayer->GetText(), "100");
        EXPECT_EQ(panel._textDamageEnemy->GetText(), std::to_string(battle.DamageEnemy));
        EXPECT_EQ(panel._textHealthEnemy->GetText(), std::to_string(battle.HealthEnemy));
        EXPECT_EQ(panel._textEnergyStart->GetText(), "4");
        // Over the whole roll of 120 to 129 health the ratio runs from 83 down to 77, so the
        // result doesn't depend on the draw.
        EXPECT_EQ(panel._textDifficulty->GetText(), "Hard");  // 100 / 12x < 85
        auto saved = SavedBattle();
        ASSERT_TRUE(saved);
        // The defaulted comparison covers all the fields, including those of the localised name,
        // so a field lost in the file would show here if it held more than its default.
        EXPECT_EQ(*saved, battle);
        panel.ClosePanel();
        EXPECT_EQ(panel.CurretnState(), "Hide");
    }
    // The seeded draws give different opponents over the showings.
    EXPECT_NE(std::adjacent_find(rolls.begin(), rolls.end(), std::not_equal_to<>()), rolls.end());
}

// Follows one start from the press to the loaded arena, using battle 1, which costs 6.
TEST_F(ArenaEntryTest, WithEnoughEnergyOnePressStartsTheBattleOnce) {
    Saves::BattleSceneLoad().SetValue(1);
    BattlePanel& panel = OpenGym(10);
    panel.OpenPanel();
    ASSERT_TRUE(panel.IsBattleView());
    EXPECT_TRUE(panel._panelBattleInfo->ActiveSelf());
    EXPECT_FALSE(panel._panelNotEnough->ActiveSelf());
    // A copy, since the card is destroyed with the gym before the final comparison.
    const BattleInfoScene battle = panel.CurrentBattleInfo();

    panel.OpenMiniGame();
    // Returns at the _isStarting check, so the energy, the counter and the report below reflect
    // one start.
    panel.OpenMiniGame();  // a double press
    // 10 - 6 = 4. This has to be read before the frames below, because the counter goes away with
    // the gym.
    EXPECT_EQ(_energy->GetEnergy(), 4);
    // The saved amount is compared too, so a payment held only in memory would fail here.
    EXPECT_EQ(Serializer::Load<EnergyInfo>(EnergyCounter::DATA_SAVE)->CountEnergy, 4);
    EXPECT_EQ(Saves::BattlesStartedCount().Value(), 1);
    EXPECT_EQ(StartsReported(), 1);
    // Unloading and loading are asynchronous, so they need some frames before the scenes can be
    // checked.
    StepFrames(3);
    // The gym is gone, the battle's arena is the scene, and the record is the card's battle.
    EXPECT_EQ(_arenasBuilt, std::vector<int>{ARENA_V2});
    EXPECT_EQ(Engine::SceneManager::GetSceneByBuildIndex(GYM), nullptr);
    EXPECT_NE(Engine::SceneManager::GetSceneByBuildIndex(ARENA_V2), nullptr);
    auto saved = SavedBattle();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, battle);
}

// The cost is 4 and the card has 3, so one unit is missing throughout the first half.
TEST_F(ArenaEntryTest, WithoutEnoughEnergyTheCardCountsDownAndAVideoRestoresIt) {
    BattlePanel& panel = OpenGym(3);
    panel.OpenPanel();
    EXPECT_FALSE(panel.IsBattleView());
    EXPECT_FALSE(panel._panelBattleInfo->ActiveSelf());
    EXPECT_TRUE(panel._panelNotEnough->ActiveSelf());
    // The countdown view skips InitBattleInfo, which is where the save happens.
    EXPECT_EQ(SavedBattle(), nullptr);

    // The refused press goes through CheckEnergy again and so restarts the countdown from the
    // energy counter's current wait.
    panel.OpenMiniGame();  // refused: nothing paid, nothing loaded
    StepFrames(2);
    EXPECT_EQ(_energy->GetEnergy(), 3);
    EXPECT_EQ(Saves::BattlesStartedCount().Value(), 0);
    EXPECT_TRUE(_arenasBuilt.empty());
    EXPECT_EQ(panel._textMissingEnergy->GetText(), "1 more energy needed");
    // 49 whole seconds from the opening (the interval began a frame earlier), two frames ago.
    EXPECT_EQ(panel._textRestoreTime->GetText(), "0:48");

    // Takes the path without a video, so this test needs no ad service; the video itself is
    // covered by BattleCardVideoTest.
    Saves::ForceRewardedAds().SetValue(1);
    panel.RestoreEnergyAds();
    EXPECT_EQ(_energy->GetEnergy(), 4);
    EXPECT_TRUE(panel.IsBattleView());
    // Gaining the energy runs CheckEnergy and then InitBattleInfo, so the battle rolled at the
    // opening is saved only now.
    ASSERT_TRUE(SavedBattle());
    EXPECT_EQ(*SavedBattle(), panel.CurrentBattleInfo());
}

// Nobody presses anything here: the switch has to come from Update, which calls CheckEnergy when
// the wait is over.
TEST_F(ArenaEntryTest, TheCountdownSwitchesToTheBattleWhenTheEnergyArrives) {
    BattlePanel& panel = OpenGym(3);
    panel.OpenPanel();
    StepSeconds(20.0f);
    // After 20 of the 50 seconds a little under 30 are left, so only the tens digit is compared,
    // not the exact frame.
    EXPECT_EQ(panel._textRestoreTime->GetText().substr(0, 3), "0:2");
    EXPECT_FALSE(panel.IsBattleView());
    // Brings the total to 51 seconds, just past the 50 that one unit takes.
    StepSeconds(31.0f);
    EXPECT_EQ(_energy->GetEnergy(), 4);
    EXPECT_TRUE(panel.IsBattleView());
    EXPECT_TRUE(panel._panelBattleInfo->ActiveSelf());
}

TEST_F(ArenaEntryTest, ABattleThatCannotBeSavedIsNotStarted) {
    // A directory in the record's place: every save of it fails.
    std::filesystem::create_directory(Serializer::PathOf(BattlePanel::BattleName));
    BattlePanel& panel = OpenGym(10);
    panel.OpenPanel();
    // The failed save doesn't hide the battle, since InitBattleInfo only warns about it; the
    // refusal comes with the press.
    ASSERT_TRUE(panel.IsBattleView());
    panel.OpenMiniGame();
    StepFrames(3);
    // Nothing is paid, counted or loaded, because OpenMiniGame gives up before any of these steps.
    EXPECT_EQ(_energy->GetEnergy(), 10);
    EXPECT_EQ(Saves::BattlesStartedCount().Value(), 0);
    EXPECT_TRUE(_arenasBuilt.empty());
    EXPECT_NE(Engine::SceneManager::GetSceneByBuildIndex(GYM), nullptr);
    // Looks for an error with the words "not started", so rewording that message in OpenMiniGame
    // breaks this test.
    bool logged = false;
    for (const auto& line : _log.Lines())
        logged |= line.level == Engine::LogLevel::Error && line.text.find("not started") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ArenaEntryTest, AnOpponentSkinNeedsAnotherSkinInTheStore) {
    // Replaces the store page from SetUp before the gym is loaded, leaving the player's own skin
    // as the only one.
    WriteAsset("Settings/StorePageSettings", R"({"_storePages": [{"_items": [{"_id": "Player_1"}]}]})");
    BattlePanel& panel = OpenGym(10);
    panel.OpenPanel();
    EXPECT_EQ(panel.CurrentBattleInfo().SkinEnemy, "Player_1");  // the only skin, kept
    EXPECT_TRUE(panel.IsBattleView());
}

// The arena zone and the hint after the first battle follow the arena tutorial's step.
class ArenaZoneTest : public Jolvo::Testing::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        // The tutorial events keep state in statics, which outlive a test. They are reset here and
        // again in TearDown, so that a step reported by one test isn't taken as already reported
        // in the next.
        EventsMetaTutorial::ResetStatics();
        Engine::GameObject::Create("EventsAnalytics")->AddComponent<EventsAnalytics>();
    }
    void TearDown() override {
        EventsMetaTutorial::ResetStatics();
        FlowTestScene::TearDown();
    }
    // Builds a zone with its five child objects and steps one frame so that it takes on its
    // starting look. A test must set the tutorial step before calling this if it wants to see that
    // step's look.
    MiniGameZone& MakeZone() {
        auto* root = Engine::GameObject::Create("MiniGameZone");
        auto& zone = root->AddComponent<MiniGameZone>();
        auto child = [root](const char* name) {
            return Engine::GameObject::CreateChild(name, root->GetTransform());
        };
        zone._clozeZone = child("Close");
        zone._activeeZone = child("Active");
        zone._tutorialFinger = child("Finger");
        zone._tutorialFx = child("Fx");
        zone._unlockFX = child("UnlockFX");
        StepFrame();
        return zone;
    }
    // Locked, open, hint shown, as the zone shows them.
    static std::vector<bool> Looks(const MiniGameZone& zone) {
        // Each look needs one object on and the other off, so a zone with both or neither shown
        // counts as neither locked nor open.
        return {zone._clozeZone->ActiveSelf() && !zone._activeeZone->ActiveSelf(),
                zone._activeeZone->ActiveSelf() && !zone._clozeZone->ActiveSelf(),
                zone._tutorialFinger->ActiveSelf() && zone._tutorialFx->ActiveSelf()};
    }
    // Returns the steps in the order they were reported, repeats included, so a step reported
    // twice shows up as two entries.
    std::vector<std::string> StepsReported() {
        std::vector<std::string> steps;
        for (const auto& line : TraceOf("analytics"))
            if (line.value("name", "") == "tutorial_meta") steps.push_back(line["params"].value("step", ""));
        return steps;
    }
};

TEST_F(ArenaZoneTest, StartsLockedOrOpenByTheStep) {
    // Each row gives a step and the expected locked, open and hint flags: steps 0 and 1 are
    // locked, step 2 is open with the hint, and step 5 is open without it.
    const std::pair<int, std::vector<bool>> cases[] = {{0, {true, false, false}},
                                                       {1, {true, false, false}},
                                                       {2, {false, true, true}},
                                                       {5, {false, true, false}}};
    for (const auto& [step, looks] : cases) {
        Saves::BuildTutorialMiniGame().SetValue(step);
        MiniGameZone& zone = MakeZone();
        EXPECT_EQ(Looks(zone), looks) << "step " << step;
        // The old zone must be gone before the next step is set, so the frame lets the destruction
        // take effect.
        Engine::Object::Destroy(&zone.GetGameObject());
        StepFrame();
    }
    // Merely starting at a step is not progress, so none of the four zones may report one.
    EXPECT_TRUE(StepsReported().empty());
}

// Walks the tutorial from step 1 to 4 and back to 3, watching the zone, the tutorial's finger and
// the reports together.
TEST_F(ArenaZoneTest, TheTutorialCameraOpensTheZoneAndEachStepIsReportedOnce) {
    Saves::BuildTutorialMiniGame().SetValue(1);
    MiniGameZone& zone = MakeZone();
    auto& tutorial = Engine::GameObject::Create("MiniGameTutorial")->AddComponent<MiniGameTutorial>();
    tutorial._tutorialFinger = Engine::GameObject::Create("TutorialFinger");
    // Starts hidden, so finding it active later shows that the tutorial turned it on.
    tutorial._tutorialFinger->SetActive(false);
    StepFrame();

    // The event alone moves the saved step from 1 to 2 and opens the zone; the test doesn't set
    // step 2 itself.
    LocationEvents::OnUnlockMiniGame.Invoke(true);
    EXPECT_EQ(Saves::BuildTutorialMiniGame().Value(), 2);
    EXPECT_EQ(Looks(zone), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(zone._unlockFX->ActiveSelf());

    // The first battle leads to step 3: the zone's hint goes, the tutorial's finger comes.
    Saves::BuildTutorialMiniGame().SetValue(3);
    EXPECT_EQ(Looks(zone), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(tutorial._tutorialFinger->ActiveSelf());
    // A late shot of the zone keeps the step, and reports nothing again.
    LocationEvents::OnUnlockMiniGame.Invoke(true);
    EXPECT_EQ(Saves::BuildTutorialMiniGame().Value(), 3);
    Saves::BuildTutorialMiniGame().SetValue(4);
    EXPECT_FALSE(tutorial._tutorialFinger->ActiveSelf());
    // Step 3 is entered a second time so that the list below can show that it wasn't reported
    // again.
    Saves::BuildTutorialMiniGame().SetValue(3);

    // In order of reporting: one entry for step 2 and one for step 3, despite the repeated event
    // and the repeated step.
    EXPECT_EQ(StepsReported(),
              (std::vector<std::string>{"step8_go_to_mini_games", "step10_go_to_upgrade_stats"}));
    auto saved = Serializer::Load<StepsCompleteData>(EventsMetaTutorial::SAVE_TUTORIAL_STEPS_FILE_NAME);
    ASSERT_TRUE(saved);
    // A set sorts its strings by character, so "step10" stands before "step8" here, unlike in the
    // report order above.
    EXPECT_EQ(saved->Steps, (std::set<std::string>{"step10_go_to_upgrade_stats", "step8_go_to_mini_games"}));
}

// The rewarded restore through the ad gate: the video pays only a card that is still shown.
class BattleCardVideoTest : public Jolvo::Testing::AdGateTest {
protected:
    // A card short of one unit for its battle (3 of 4), with a video ready.
    BattlePanel& ShortCard() {
        // The ad fixture has to be running before the card asks for a video. There is no gym
        // manager, so the opponent has no damage and no health, which doesn't matter for the
        // energy.
        Start();
        EnergyInfo::Register();
        EXPECT_TRUE(Serializer::Save(EnergyCounter::DATA_SAVE, EnergyInfo{3, Engine::Clock::Now()}));
        _energy = &Engine::GameObject::Create("Energy")->AddComponent<EnergyCounter>();
        auto& panel = Engine::GameObject::Create("BattlePanel")->AddComponent<BattlePanel>();
        // The labels and views stay unset; the card skips them, and IsBattleView reads only its
        // flags.
        panel._energyCounter = _energy;
        BattleInfoScene battle;
        battle.CoastBattle = 4;
        panel._battleInfoSceneList = {battle};
        StepFrame();
        panel.OpenPanel();
        EXPECT_FALSE(panel.IsBattleView());
        // A video must be ready before the request on the next line. The card is returned with
        // that request still open, and the test decides what happens before the video ends.
        LoadRewarded();
        panel.RestoreEnergyAds();
        return panel;
    }
    EnergyCounter* _energy = nullptr;
};

TEST_F(BattleCardVideoTest, APaidVideoRestoresTheMissingEnergy) {
    BattlePanel& panel = ShortCard();
    // Finishes the open request with a reward, which runs the callback given to ShowRewardedVideo.
    WatchRewarded(true);
    EXPECT_EQ(_energy->GetEnergy(), 4);
    EXPECT_TRUE(panel.IsBattleView());
}

// Covers both ways a card can be gone: still alive but closed, where _isShow stops the reward, and
// destroyed, where the captured reference comes back empty.
TEST_F(BattleCardVideoTest, AVideoThatPaysAfterTheCardIsGoneDoesNothing) {
    BattlePanel& closed = ShortCard();
    closed.ClosePanel();
    WatchRewarded(true);
    EXPECT_EQ(_energy->GetEnergy(), 3);

    // The card is opened again because the second request should start from a shown card, leaving
    // its destruction as the only reason for the missing reward.
    closed.OpenPanel();
    LoadRewarded();
    closed.RestoreEnergyAds();
    Engine::Object::Destroy(&closed.GetGameObject());
    // Lets the destruction take effect before the video pays.
    StepFrame();
    WatchRewarded(true);
    // The energy counter sits on an object of its own, so it can still be read after the card is
    // destroyed.
    EXPECT_EQ(_energy->GetEnergy(), 3);
}

}  // namespace
