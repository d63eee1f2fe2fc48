// Levels through the result panels: a win, whose panel pays the level's coins
// and the finish's base coins and leads to the next level, then a loss, whose
// panel pays its consolation coins and starts that level again; the saved
// coins are what the trace's results add up to.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Host.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/saves/Saves.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "engine/testing/TempDirectory.h"
#include "kit/consent/ConsentTestSupport.h"
#include "scenes/Scenes.h"
#include "tests/ScenarioTrace.h"

namespace {

using Jolvo::Testing::ReadTrace;

TEST(ResultScenario, AWinLeadsToTheNextLevelAndALossBackToTheSame) {
    Engine::Testing::TempDirectory dir;
    OrvantSDK::Testing::AnsweredConsentBefore(dir.Path());
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    options.scriptFile = (std::filesystem::path(dir.Path()) / "script.txt").string();
    options.seconds = 9.0;
    std::ofstream(options.scriptFile) << "1.0 click Canvas/StartPanel/Play\n"
                                         "3.0 click Canvas/WinPanel/Continue\n"
                                         "5.0 click Canvas/StartPanel/Play\n"
                                         "7.0 click Canvas/LosePanel/Continue\n";
    // Half a second after the first start the level is won with 40 coins, as a
    // finish does; half a second after the second it is lost.
    float startedAt = -1.0f;
    int results = 0;
    int hook = 0;
    Engine::Subscription started;
    auto registerScenes = [&] {
        Jolvo::Scenes::RegisterAll();
        started = GameEvents::OnGameStart.Subscribe([&] { startedAt = Engine::Time::GameTime(); });
        hook = Engine::Runtime::AddHook(Engine::FramePhase::EndOfFrame, [&] {
            auto* manager = JolvoManager::GameManager::Instance();
            if (auto* player = manager ? manager->PlayerHandler() : nullptr) {
                auto* animator = player->GetComponentInChildren<Engine::Animator>(true);
                if (animator && !animator->HasController())
                    animator->SetRuntimeAnimatorController(Engine::Testing::OneStateController("StandIn"));
            }
            if (startedAt >= 0.0f && Engine::Time::GameTime() > startedAt + 0.5f) {
                startedAt = -1.0f;
                if (results++ == 0) {
                    Modules::Saves::Saves::LevelComplete().Add(1);
                    GameEvents::OnGameWin.Invoke(40);
                } else {
                    GameEvents::OnGameLose.Invoke();
                }
            }
        });
    };
    std::ostringstream out, err;
    const int status = Jolvo::Host::RunPlay(options, out, err, registerScenes);
    Engine::Runtime::RemoveHook(hook);
    started.Unsubscribe();
    Engine::PlayerPrefs::Abandon();
    ASSERT_EQ(status, 0) << err.str() << out.str();

    std::vector<std::string> story;
    int won = 0, lastSavedCoins = 0;
    for (const auto& line : ReadTrace(options.traceFile)) {
        const std::string kind = line.value("kind", "");
        if (kind == "level" && line.value("event", "") == "loaded") story.push_back(line.value("name", ""));
        if (kind == "panel") story.push_back(line.value("name", ""));
        if (kind == "event" && line.value("name", "") == "OnGameWin") won += line["args"][0].get<int>();
        if (kind == "event" && line.value("name", "") == "OnRestartGame") story.push_back("restart");
        if (kind == "save" && line.value("key", "") == "SoftCurrency")
            lastSavedCoins = line["value"].get<int>();
    }
    EXPECT_EQ(story, (std::vector<std::string>{"Level_01", "StartPanel", "GamePlayPanel", "WinPanel",
                                               "restart", "Level_02", "StartPanel", "GamePlayPanel",
                                               "LosePanel", "restart", "Level_02", "StartPanel"}))
        << out.str();
    EXPECT_EQ(won, 40);
    const int baseCoinFinish = 50, loseCoins = 20;  // the shipped GameSettings and lose panel
    std::ifstream file(std::filesystem::path(dir.Path()) / "prefs.json");
    auto prefs = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["SoftCurrency"]["value"], won + baseCoinFinish + loseCoins);
    EXPECT_EQ(lastSavedCoins, won + baseCoinFinish + loseCoins);
    EXPECT_EQ(prefs["Level"]["value"], 1);
    EXPECT_NE(out.str().find("saved SoftCurrency = 90"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("saved SoftCurrency = 110"), std::string::npos) << out.str();
}

// The default play: the first two levels are won one after the other, each
// win panel paying and leading on, and the third level starts. The saved coins
// are the coins picked up on the way plus each win's coins and base coins, less
// the push-force upgrade bought on the second level's start panel and the skin
// the store's roulette bought on the third's. Each win panel's gift bar fills
// by the first step, and the second level's start panel offers a skin to try.
TEST(ResultScenario, TheDefaultPlayWinsLevelsInARow) {
    Engine::Testing::TempDirectory dir;
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    options.seconds = 70.0;
    std::ostringstream out, err;
    const int status = Jolvo::Host::RunPlay(options, out, err, [] { Jolvo::Scenes::RegisterAll(); });
    Engine::PlayerPrefs::Abandon();
    ASSERT_EQ(status, 0) << err.str() << out.str();

    std::vector<std::string> story;
    int wins = 0, winCoins = 0, pickedCoins = 0, spent = 0;
    std::vector<std::pair<float, float>> giftFills;
    std::vector<std::string> tryOffers;
    for (const auto& line : ReadTrace(options.traceFile)) {
        const std::string kind = line.value("kind", ""), name = line.value("name", "");
        if (kind == "level" && line.value("event", "") == "loaded") story.push_back(name);
        if (kind == "panel" && (name == "WinPanel" || name == "LosePanel")) story.push_back(name);
        if (kind == "event" && name == "OnGameWin") {
            ++wins;
            winCoins += line["args"][0].get<int>();
        }
        if (kind == "pickup" && line.value("object", "") == "Coin") ++pickedCoins;
        if (kind == "store" && line.value("event", "") == "unlock") spent += line.value("price", 0);
        if (kind == "gift" && line.value("event", "") == "fill")
            giftFills.emplace_back(line.value("from", -1.0f), line.value("to", -1.0f));
        if (kind == "tryskin" && line.value("event", "") == "offered")
            tryOffers.push_back(story.empty() ? "" : story.back());
    }
    EXPECT_EQ(story, (std::vector<std::string>{"Level_01", "WinPanel", "Level_02", "WinPanel", "Level_03"}))
        << out.str();
    EXPECT_EQ(wins, 2);
    EXPECT_EQ(giftFills, (std::vector<std::pair<float, float>>{{0.0f, 20.0f}, {20.0f, 40.0f}}));
    EXPECT_EQ(tryOffers, (std::vector<std::string>{"Level_02"}));
    EXPECT_GT(winCoins, 0);
    EXPECT_GT(pickedCoins, 0);
    const int baseCoinFinish = 50, firstUpgrade = 60;  // the shipped GameSettings
    std::ifstream file(std::filesystem::path(dir.Path()) / "prefs.json");
    auto prefs = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["SoftCurrency"]["value"],
              pickedCoins + winCoins + wins * baseCoinFinish - firstUpgrade - spent);
    EXPECT_EQ(spent, 50);  // the cowgirl
    EXPECT_EQ(prefs["Level"]["value"], 2);
    EXPECT_EQ(prefs["LevelUpgradeHumans"]["value"], 2);
}

}  // namespace
