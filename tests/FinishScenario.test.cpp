// The default play to the end of its first level: the character punches the
// finish enemy, the enemy flies over the multiplier floors, lighting them, is
// stopped by the first wall, comes to rest, and the level is won with the
// coins of the reached multiplier and the body size.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "duels/EnemyPunchFinishObstacle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "scenes/Scenes.h"

namespace {

TEST(FinishScenario, TheDefaultPlayEndsTheFirstLevelOnTheFloorsWithAWin) {
    Engine::Testing::TempDirectory dir;
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    options.seconds = 37.0;  // the demo wins at about 34 s
    // The enemy's ragdoll: built over its skin, kinematic while it waits, simulated once it has flown.
    size_t muscles = 0;
    bool waitedKinematic = false, limpAfter = false, bodiesTagged = true;
    int hook = 0;
    auto registerScenes = [&] {
        Jolvo::Scenes::RegisterAll();
        hook = Engine::Runtime::AddHook(Engine::FramePhase::EndOfFrame, [&] {
            auto enemies = Engine::GameObject::FindObjectsOfType<EnemyPunchFinishObstacle>();
            Engine::Ragdoll* ragdoll = enemies.empty() ? nullptr : enemies[0]->GetRagdoll();
            if (!ragdoll || !enemies[0]->HipsPuppetRigidbody()) return;
            muscles = ragdoll->Muscles().size();
            for (const auto& m : ragdoll->Muscles())
                bodiesTagged = bodiesTagged && m.body->CompareTag("Enemy");
            if (!enemies[0]->IsPunch()) waitedKinematic = ragdoll->Mode() == Engine::RagdollMode::Kinematic;
            if (enemies[0]->IsComplete()) limpAfter = ragdoll->Mode() == Engine::RagdollMode::Active;
        });
    };
    std::ostringstream out, err;
    ASSERT_EQ(Jolvo::Host::RunPlay(options, out, err, registerScenes), 0) << out.str() << err.str();
    Engine::Runtime::RemoveHook(hook);
    Engine::PlayerPrefs::Abandon();
    EXPECT_GE(muscles, 10u);
    EXPECT_TRUE(bodiesTagged);
    EXPECT_TRUE(waitedKinematic);
    EXPECT_TRUE(limpAfter);

    std::vector<std::string> story;
    std::vector<int> floors;
    double restAt = -1, winAt = -1, factor = 0, health = 0;
    int coins = -1, paid = -1;
    std::ifstream trace(options.traceFile);
    for (std::string text; std::getline(trace, text);) {
        auto line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object()) continue;
        const std::string kind = line.value("kind", ""), event = line.value("event", "");
        if (kind == "finish") {
            if (event == "floor")
                floors.push_back(line["floor"].get<int>());
            else
                story.push_back(event);
            if (event == "rest") restAt = line["time"].get<double>();
            if (event == "win") {
                factor = line["factor"].get<double>();
                health = line["health"].get<double>();
                coins = line["coins"].get<int>();
            }
        }
        if (kind == "save" && line.value("key", "") == "Level")
            story.push_back("Level " + line["value"].dump());
        if (kind == "event" && line.value("name", "") == "OnGameWin") {
            winAt = line["time"].get<double>();
            paid = line["args"][0].get<int>();
        }
    }
    // The level counts at the detector, long before the win is paid.
    EXPECT_EQ(story,
              (std::vector<std::string>{"punch", "arrived", "Level 1", "stopped", "wall", "rest", "win"}))
        << out.str();
    // The floors light in order up to the first wall's floor (4 at the first wall level).
    EXPECT_EQ(floors, (std::vector<int>{0, 1, 2, 3, 4})) << out.str();
    EXPECT_NEAR(factor, 1.8, 1e-5);
    EXPECT_EQ(coins, int(std::trunc(float(factor) * std::fabs(std::trunc(float(health))))));
    EXPECT_GT(coins, 0);
    EXPECT_EQ(paid, coins);
    EXPECT_NEAR(winAt - restAt, 1.5, 0.05);
    EXPECT_NE(out.str().find("floor 4 lit (X1.8)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("win: " + std::to_string(coins) + " coins"), std::string::npos) << out.str();
}

}  // namespace
