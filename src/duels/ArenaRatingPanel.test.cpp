// The arena league board: a new board of generated opponents, the saved board
// with the player's unaccounted points merged in, the opponents' drift after
// an absence, the points kept when the save fails or the game dies between the
// save and the reset, and the rows: the player's neighbours numbered, coloured
// by league and scrolled to, and a change of points shown on the rows.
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
#include "engine/scene/Templates.h"
#include "engine/storage/FaultInjectingFileSystem.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
        Wire(*_board);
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

    // Gives the board its rows (none by default).
    virtual void Wire(ArenaRatingPanel&) {}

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

TEST_F(ArenaRatingTest, AGameDyingBetweenTheSaveAndTheResetLosesNoPoints) {
    SaveBoard(100, 0);
    Saves::UnaccountedPoints().SetValue(250);
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    // The board's save takes this many write steps; the game dies right after them.
    auto fs = std::make_shared<Engine::FaultInjectingFileSystem>();
    Engine::FileSystem::SetCurrent(fs);
    fs->ResetCount();
    SaveBoard(100, 0);
    const int saveSteps = fs->Steps();
    fs->FailAtStep(saveSteps + 1);
    OpenBoard();
    Engine::PlayerPrefs::Abandon();
    Saves::ResetCache();
    fs->Revive();

    // The battle's points are in the saved board.
    EXPECT_EQ(Saved()->InfoHeroDatas.front().Point, 350);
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
        // Kept unaccounted until the next opening merges them, once, even after a save of the board.
        EXPECT_EQ(Saves::UnaccountedPoints().Value(), c.delta);
        ASSERT_TRUE(board.SaveInformation());
        OpenBoard();
        EXPECT_EQ(board.CurrentPointPlayer(), c.player + c.delta);
        EXPECT_EQ(Saves::UnaccountedPoints().Value(), 0);
        Engine::Object::Destroy(&_board->GetGameObject());
        _board = nullptr;
        StepFrame();
    }
}

// A board with rows: the row template, two league markers (0 and 950), the
// title, the moving frame and its row.
class ArenaRatingRowsTest : public ArenaRatingTest {
protected:
    static constexpr const char* ROW = "Test/ArenaRow";

    void SetUp() override {
        ArenaRatingTest::SetUp();
        WriteAsset("Settings/ArenaConfig", R"({"_namePlayer": "PLAYER", "_pointPlayerStart": 100,
            "_numberPlayersStart": 5, "_pointsFirstFakePlayer": 1000, "_perSecondRecalculation": 60,
            "_perSecondRecalculationLongTime": 3600, "_positionToScroll": [0, 170, 340, 510],
            "_globalRating": [
                {"NameTitle": "Bronze", "RaitingPoint": 0, "ColoringHeroesLeague": "#FF0000",
                 "ColoringLeagueTitle": "#880000"},
                {"NameTitle": "Gold", "RaitingPoint": 950, "ColoringHeroesLeague": "#0000FF",
                 "ColoringLeagueTitle": "#000088"}]})");
        Engine::Templates::Register(ROW, [](Engine::Scene& scene) {
            auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Row", &scene);
            BuildRow(*root);
            return root;
        });
    }

    static InfoHeroDashboardPanel& BuildRow(Engine::GameObject& root) {
        auto& row = root.AddComponent<InfoHeroDashboardPanel>();
        row._canvasGroup = &root.AddComponent<Engine::CanvasGroup>();
        auto* info = Engine::GameObject::CreateWith<Engine::RectTransform>("Info");
        info->GetTransform().SetParent(&root.GetTransform(), false);
        row._infoPanel = info;
        auto label = [info](const char* name) {
            auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
            go->GetTransform().SetParent(&info->GetTransform(), false);
            return &go->AddComponent<Engine::Text>();
        };
        row._nameText = label("Name");
        row._pointsText = label("Points");
        row._numberDashboard = label("Number");
        row._numberPositionAdd = label("PositionAdd");
        row._numberPositionAdd->GetGameObject().SetActive(false);
        auto* circle = Engine::GameObject::CreateWith<Engine::RectTransform>("Circle");
        circle->GetTransform().SetParent(&info->GetTransform(), false);
        row._circleHero = &circle->AddComponent<Engine::Image>();
        return row;
    }

    void Wire(ArenaRatingPanel& board) override {
        Engine::GameObject& root = board.GetGameObject();
        auto child = [&root](const char* name) {
            auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
            go->GetTransform().SetParent(&root.GetTransform(), false);
            return go;
        };
        Engine::GameObject* content = child("Content");
        board._content = dynamic_cast<Engine::RectTransform*>(&content->GetTransform());
        for (int i = 0; i < 2; ++i) {
            auto* marker = Engine::GameObject::CreateWith<Engine::RectTransform>("League");
            marker->GetTransform().SetParent(&content->GetTransform(), false);
            InfoHeroDashboardPanel& row = BuildRow(*marker);
            row._isRanking = true;
            board._infoLeague.push_back(&row);
        }
        board._pfArenaRaiting = ROW;
        board._leagueTitle = &child("LeagueTitle")->AddComponent<Engine::Text>();
        board._imgTitle = &child("Title")->AddComponent<Engine::Image>();
        Engine::GameObject* frame = child("AnchorRaiting");
        board._arenaAnchorRaiting = dynamic_cast<Engine::RectTransform*>(&frame->GetTransform());
        auto* frameRow = Engine::GameObject::CreateWith<Engine::RectTransform>("PlayerRow");
        frameRow->GetTransform().SetParent(&frame->GetTransform(), false);
        board._infoHeroDashboardPanel = &BuildRow(*frameRow);
        board._playerLocalizedName = Engine::LocalizedString("You");
        board._coloringPlayerLeague = Engine::Color::Green();
    }

    // Twenty rivals at 1000, 990, ..., 810 and the player.
    static void SaveLadder(int playerPoints) {
        ArenaRatingData data{0, Engine::Clock::Now(), {{PLAYER_NAME, playerPoints, ""}}};
        for (int i = 0; i < 20; ++i)
            data.InfoHeroDatas.push_back({"Rival" + std::to_string(i), 1000 - 10 * i, "Player_1"});
        ASSERT_TRUE(Serializer::Save(ArenaRatingPanel::ARENA_SAVE, data));
    }
    InfoHeroDashboardPanel* RowNamed(const std::string& name) const {
        for (InfoHeroDashboardPanel* row : _board->Rows())
            if (row->GetName() == name) return row;
        return nullptr;
    }
    static std::string TextOf(const Engine::Ref<Engine::Text>& label) {
        return label ? label->GetText() : std::string("<none>");
    }
    float ContentY() const { return _board->_content->AnchoredPosition().y; }
};

TEST_F(ArenaRatingRowsTest, TheBoardShowsThePlayersNeighboursNumberedColouredAndScrolledTo) {
    SaveLadder(905);
    ArenaRatingPanel& board = OpenBoard();

    // Ten rivals above and ten of the eleven below, with both league markers.
    const std::vector<InfoHeroDashboardPanel*> rows = board.Rows();
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(RowNamed("Rival19"), nullptr);
    InfoHeroDashboardPanel* player = RowNamed(PLAYER_NAME);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(TextOf(player->_nameText), "You");
    EXPECT_EQ(TextOf(player->_pointsText), "905");
    EXPECT_EQ(TextOf(player->_numberDashboard), "#11");
    EXPECT_EQ(TextOf(RowNamed("Rival9")->_numberDashboard), "#10");   // 910, just above
    EXPECT_EQ(TextOf(RowNamed("Rival10")->_numberDashboard), "#12");  // 900, just below
    // The circles: the player's own colour, then the last league reached.
    EXPECT_EQ(player->_circleHero->GetColor(), Engine::Color::Green());
    EXPECT_EQ(RowNamed("Rival5")->_circleHero->GetColor(), Engine::Color(0.0f, 0.0f, 1.0f, 1.0f));  // 950
    EXPECT_EQ(RowNamed("Rival6")->_circleHero->GetColor(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));  // 940
    EXPECT_EQ(TextOf(board._leagueTitle), "Bronze");
    EXPECT_EQ(TextOf(board._infoLeague[1]->_nameText), "Gold");
    // The rows stand by points, most first.
    int last = 1 << 30;
    for (Engine::Transform* child : board._content->GetGameObject().GetTransform().Children()) {
        const int points = child->GetGameObject().GetComponent<InfoHeroDashboardPanel>()->Points();
        EXPECT_LE(points, last);
        last = points;
    }
    // Placed below the top: eleven rows stand above the player, less the offset of four.
    EXPECT_FLOAT_EQ(ContentY(), 170.0f * 7.0f);

    // Closing the board takes its hero rows away and keeps the markers.
    std::vector<Engine::Ref<InfoHeroDashboardPanel>> heroRows(rows.begin() + 2, rows.end());
    board.ClosePanel();
    StepFrame();
    for (const auto& row : heroRows) EXPECT_FALSE(row) << "a hero row outlived the closed board";
    EXPECT_TRUE(board._infoLeague[0]);
}

TEST_F(ArenaRatingRowsTest, AChangeOfPointsIsShownOnThePlayersRowAndMovesItToItsNewRank) {
    struct Case {
        int player, delta;
        const char* shown;  // the rank change on the player's row
        bool moves;
        int index;  // the player's new place
    };
    const Case cases[] = {
        {905, 20, "+4", true, 8},     // over two rivals: them and its own two rows
        {905, -20, "-2", true, 12},   // below two rivals
        {905, 2, "+0", false, 10},    // the same rank
        {1100, 20, "+0", false, 0},   // first and winning: nothing else moves
        {1100, -105, "-1", true, 1},  // first and losing one place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + " " + std::to_string(c.delta));
        SaveLadder(c.player);
        ArenaRatingPanel& board = OpenBoard();
        const size_t shownRows = board.Rows().size();
        const float contentBefore = ContentY();
        int completed = 0;
        auto subscription = board.OnCompleteDashboard.Subscribe([&] { ++completed; });
        InfoHeroDashboardPanel* row = RowNamed(PLAYER_NAME);
        ASSERT_NE(row, nullptr);
        Engine::Ref<InfoHeroDashboardPanel> oldRow = row;

        Saves::UnaccountedPoints().Add(c.delta);
        EXPECT_EQ(TextOf(row->_numberPositionAdd), c.shown);
        EXPECT_TRUE(row->_numberPositionAdd->GetGameObject().ActiveSelf());
        EXPECT_EQ(board.CurrentIndexPlayer(), c.index);
        InfoHeroDashboardPanel* copy = RowNamed(ArenaRatingPanel::COPY_NAME);
        EXPECT_EQ(copy != nullptr, c.moves);
        if (c.moves) {
            // The copy waits hidden at the new rank; the row's content shows in the frame.
            EXPECT_EQ(board.CurrentPointPlayer(), c.player + c.delta);
            EXPECT_EQ(copy->_canvasGroup->Alpha(), 0.0f);
            EXPECT_EQ(row->_canvasGroup->Alpha(), 0.0f);
            EXPECT_EQ(row->InfoPanel()->GetTransform().Parent(),
                      &board._infoHeroDashboardPanel->GetGameObject().GetTransform());
            EXPECT_EQ(TextOf(row->_pointsText), std::to_string(c.player + c.delta));
        } else {
            EXPECT_EQ(TextOf(row->_pointsText), std::to_string(c.player + c.delta));
        }
        StepSeconds(1.4f);
        EXPECT_EQ(completed, 0);
        StepSeconds(c.moves ? 3.0f : 0.2f);
        EXPECT_EQ(completed, 1);
        if (c.moves) {
            // The copy stands for the player at its new number; the old row is gone.
            EXPECT_FALSE(oldRow);
            EXPECT_EQ(copy->_canvasGroup->Alpha(), 1.0f);
            EXPECT_EQ(TextOf(copy->_numberDashboard), "#" + std::to_string(c.index + 1));
            EXPECT_EQ(board.Rows().size(), shownRows);
        } else {
            EXPECT_EQ(ContentY(), contentBefore);
        }
        Saves::UnaccountedPoints().SetValue(0);
        Engine::Object::Destroy(&_board->GetGameObject());
        _board = nullptr;
        StepFrame();
    }
}

}  // namespace
