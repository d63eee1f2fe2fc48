// The arena league board: a new board of generated opponents, the saved board
// with the player's unaccounted points merged in, the opponents' drift after
// an absence, and the points kept when the save fails.
#include "duels/ArenaRatingPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/flow/FlowTestScene.h"
#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/FaultInjectingFileSystem.h"
#include "engine/storage/FileSystem.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

constexpr const char* PLAYER_NAME = "PLAYER";

class ArenaRatingTest : public Jolvo::Testing::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        ArenaRatingData::Register();
        // Wins +10, losses -5: an opponent's drift is 10 x wins - 5 x losses.
        WriteAsset("Settings/ArenaConfig", R"({"_namePlayer": "PLAYER", "_pointPlayerStart": 100,
            "_numberPlayersStart": 5, "_pointsFirstFakePlayer": 1000, "_pointsRandomStartAdd": [0, 0],
            "_pointsWin": [10, 10], "_pointsLose": [5, 5], "_perSecondRecalculation": 60,
            "_countFakePlayGameEnemy": 2, "_perSecondRecalculationLongTime": 3600,
            "_countFakeLongPlayGameEnemy": 5})");
        // The player's own name in the list must never name a rival.
        WriteAsset("Settings/NameEnemy", R"({"_nameEnemy": ["PLAYER", "PLAYER"]})");
        CreateSettingsManager();
    }
    void TearDown() override {
        Engine::FileSystem::SetCurrent(nullptr);
        FlowTestScene::TearDown();
    }

    ArenaRatingPanel& OpenBoard() {
        if (_board) {
            _board->GetGameObject().SetActive(false);
            _board->GetGameObject().SetActive(true);
            return *_board;
        }
        Engine::Runtime::BeginConstruction();
        _board = &Engine::GameObject::Create("ArenaRating")->AddComponent<ArenaRatingPanel>();
        _board->_arenaConfig.SetReference(Engine::AssetReference("Settings/ArenaConfig"));
        _board->_nameConfig.SetReference(Engine::AssetReference("Settings/NameEnemy"));
        Engine::Runtime::EndConstruction();
        return *_board;
    }
    static std::shared_ptr<ArenaRatingData> Saved() {
        return Serializer::Load<ArenaRatingData>(ArenaRatingPanel::ARENA_SAVE);
    }
    // A saved board of twenty opponents at 1000 and the player, saved `secondsAgo`.
    static ArenaRatingData SaveBoard(int playerPoints, double secondsAgo) {
        ArenaRatingData data{
            0, Engine::Clock::Now().AddSeconds(-secondsAgo), {{PLAYER_NAME, playerPoints, ""}}};
        for (int i = 0; i < 20; ++i)
            data.InfoHeroDatas.push_back({"Rival" + std::to_string(i), 1000, "Player_1"});
        EXPECT_TRUE(Serializer::Save(ArenaRatingPanel::ARENA_SAVE, data));
        return data;
    }
    static std::vector<int> RivalPoints(const ArenaRatingPanel& board) {
        std::vector<int> points;
        for (const InfoHeroData& hero : board.Heroes())
            if (hero.NameHero != PLAYER_NAME) points.push_back(hero.Point);
        return points;
    }

    ArenaRatingPanel* _board = nullptr;
};

TEST_F(ArenaRatingTest, ANewBoardSpreadsTheRivalsBelowTheFirstRivalsPointsAndIsSaved) {
    ArenaRatingPanel& board = OpenBoard();

    // Rival k of 5 starts at 200 + 800 x (k - 1) / 4; none at 1000.
    const std::vector<int> expected = {800, 600, 400, 200, 100};
    ASSERT_EQ(board.Heroes().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const InfoHeroData& hero = board.Heroes()[i];
        EXPECT_EQ(hero.Point, expected[i]) << i;
        if (i + 1 == expected.size()) {
            EXPECT_EQ(hero.NameHero, PLAYER_NAME);
            EXPECT_EQ(hero.SkinId, "");
        } else {
            EXPECT_EQ(hero.NameHero, NameEnemy::DEFAULT_NAME);
            EXPECT_TRUE(hero.SkinId == "Player_1" || hero.SkinId == "Player_2") << hero.SkinId;
        }
    }
    EXPECT_EQ(board.CurrentIndexPlayer(), 4);
    EXPECT_EQ(board.CurrentPointPlayer(), 100);
    auto saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->InfoHeroDatas, board.Heroes());
    EXPECT_EQ(saved->LeagueNumber, 0);
    EXPECT_EQ(saved->LastSaveDashboard, Engine::Clock::Now());
}

TEST_F(ArenaRatingTest, RivalsDriftByTheTimeAwayAndTheDriftIsNotSaved) {
    struct Case {
        double secondsAway;
        int minDelta, maxDelta;  // per rival: n games, 10 a win, -5 a loss
        bool drifts;
    };
    const Case cases[] = {
        {30, 0, 0, false},      // within the quiet time
        {-30, 0, 0, false},     // a clock set back
        {60, 0, 0, false},      // the bound itself is quiet
        {600, -10, 20, true},   // up to 2 games
        {-600, -10, 20, true},  // set back by as much
        {7200, -25, 50, true},  // up to 5 games
    };
    for (const Case& c : cases) {
        SaveBoard(100, c.secondsAway);
        const std::vector<int> points = RivalPoints(OpenBoard());
        bool moved = false;
        for (int p : points) {
            EXPECT_GE(p - 1000, c.minDelta) << c.secondsAway;
            EXPECT_LE(p - 1000, c.maxDelta) << c.secondsAway;
            moved = moved || p != 1000;
        }
        EXPECT_EQ(moved, c.drifts) << c.secondsAway;
        // Saved as loaded, at a renewed time: a quick reopening shows the saved points.
        const auto saved = Saved();
        ASSERT_NE(saved, nullptr);
        for (const InfoHeroData& hero : saved->InfoHeroDatas)
            if (hero.NameHero != PLAYER_NAME) {
                EXPECT_EQ(hero.Point, 1000) << c.secondsAway;
            }
        EXPECT_EQ(saved->LastSaveDashboard, Engine::Clock::Now());
        for (int p : RivalPoints(OpenBoard())) EXPECT_EQ(p, 1000) << c.secondsAway;
    }
}

TEST_F(ArenaRatingTest, ALongAbsenceCanPlayMoreGamesThanAShortOne) {
    SaveBoard(100, 7200);
    bool beyondShort = false;
    for (int p : RivalPoints(OpenBoard())) beyondShort = beyondShort || p - 1000 > 20 || p - 1000 < -10;
    EXPECT_TRUE(beyondShort);
}

TEST_F(ArenaRatingTest, UnaccountedPointsJoinThePlayerOnceAndMoveTheRank) {
    struct Case {
        int saved, unaccounted;
        bool playerSaved;
        int shown, stored, index;
    };
    const Case cases[] = {
        {100, 950, true, 1050, 1050, 0},                                   // over every rival
        {100, 900, true, 1000, 1000, 20},                                  // level with them: below all
        {1000, -50, true, 950, 950, 20},  {100, -300, true, -200, 0, 20},  // never stored below 0
        {0, 1200, false, 1300, 1300, 0},  // a board without the player takes it in at the start points
    };
    for (const Case& c : cases) {
        ArenaRatingData data = SaveBoard(c.saved, 0);
        if (!c.playerSaved) {
            data.InfoHeroDatas.erase(data.InfoHeroDatas.begin());
            ASSERT_TRUE(Serializer::Save(ArenaRatingPanel::ARENA_SAVE, data));
        }
        Saves::UnaccountedPoints().SetValue(c.unaccounted);
        ArenaRatingPanel& board = OpenBoard();
        EXPECT_EQ(board.CurrentPointPlayer(), c.shown) << c.unaccounted;
        EXPECT_EQ(board.CurrentIndexPlayer(), c.index) << c.unaccounted;
        EXPECT_EQ(board.Heroes()[size_t(c.index)].NameHero, PLAYER_NAME);
        EXPECT_EQ(Saves::UnaccountedPoints().Value(), 0);
        std::set<int> stored;
        const auto saved = Saved();
        ASSERT_NE(saved, nullptr);
        for (const InfoHeroData& hero : saved->InfoHeroDatas)
            if (hero.NameHero == PLAYER_NAME) stored.insert(hero.Point);
        EXPECT_EQ(stored, std::set<int>{c.stored}) << c.unaccounted;
        // Merged once: reopening changes nothing.
        EXPECT_EQ(OpenBoard().Heroes()[size_t(c.index)].Point, c.stored) << c.unaccounted;
    }
}

TEST_F(ArenaRatingTest, AFailedSaveKeepsTheUnaccountedPointsForTheNextOpening) {
    SaveBoard(100, 0);
    Saves::UnaccountedPoints().SetValue(250);
    auto fs = std::make_shared<Engine::FaultInjectingFileSystem>();
    Engine::FileSystem::SetCurrent(fs);
    fs->FailAtStep(1);
    OpenBoard();
    EXPECT_TRUE(fs->IsDead());
    EXPECT_EQ(Saves::UnaccountedPoints().Value(), 250);
    EXPECT_EQ(Saved()->InfoHeroDatas.front().Point, 100);

    fs->Revive();
    ArenaRatingPanel& board = OpenBoard();
    EXPECT_EQ(board.CurrentPointPlayer(), 350);
    EXPECT_EQ(Saves::UnaccountedPoints().Value(), 0);
    EXPECT_EQ(Saved()->InfoHeroDatas.front().Point, 350);  // saved in its loaded order
}

TEST_F(ArenaRatingTest, AChangeOfTheUnaccountedPointsMovesThePlayerAndIsShownAfterADelay) {
    struct Case {
        int player, delta;
        int index, shown;  // the player's place and CurrentPointPlayer afterwards
    };
    // Rivals at 1000; the player's points follow only when the rank changes.
    const Case cases[] = {
        {100, 950, 0, 1050},    // over every rival
        {100, 50, 20, 100},     // still last
        {1100, 50, 0, 1100},    // first and winning: nothing moves
        {1100, -150, 20, 950},  // first and losing: below every rival
        {1100, -50, 0, 1100},   // first and losing, still first
    };
    for (const Case& c : cases) {
        SaveBoard(c.player, 0);
        ArenaRatingPanel& board = OpenBoard();
        int completed = 0;
        auto subscription = board.OnCompleteDashboard.Subscribe([&] { ++completed; });
        Saves::UnaccountedPoints().Add(c.delta);
        EXPECT_EQ(board.CurrentIndexPlayer(), c.index) << c.player << " " << c.delta;
        EXPECT_EQ(board.CurrentPointPlayer(), c.shown) << c.player << " " << c.delta;
        EXPECT_EQ(board.Heroes()[size_t(c.index)].NameHero, PLAYER_NAME);
        StepSeconds(1.4f);
        EXPECT_EQ(completed, 0);
        StepSeconds(0.2f);
        EXPECT_EQ(completed, 1) << c.player << " " << c.delta;
        // Kept unaccounted until the next opening merges them.
        EXPECT_EQ(Saves::UnaccountedPoints().Value(), c.delta);
        Saves::UnaccountedPoints().SetValue(0);
        Engine::Object::Destroy(&_board->GetGameObject());
        _board = nullptr;
        StepFrame();
    }
}

}  // namespace
