// A scripted run through the first level's food: every pickup the demo steers
// into changes the body size by its item's health, the body shape follows the
// size, and every coin adds one saved coin.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "core/flow/GameManager.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "runner/AssGrow2.h"
#include "runner/PlayerHandler.h"
#include "scenes/Scenes.h"

namespace {

TEST(PickupScenario, TheDemoRunChangesTheSizeAsTheFoodSegmentsItemsAddUp) {
    Engine::Testing::TempDirectory dir;
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    options.seconds = 20.0;
    float shapeAtEnd = -1.0f, sizeAtEnd = 0.0f;
    int hook = 0;
    auto registerScenes = [&] {
        Jolvo::Scenes::RegisterAll();
        hook = Engine::Runtime::AddHook(Engine::FramePhase::EndOfFrame, [&] {
            auto* manager = JolvoManager::GameManager::Instance();
            auto* player = manager ? manager->PlayerHandler() : nullptr;
            auto* grow = player ? player->GetComponentInChildren<AssGrow2>() : nullptr;
            auto* renderer = player && player->RigBones() ? player->RigBones()->GetMainRenderer() : nullptr;
            if (!grow || !grow->Settings() || !renderer) return;
            sizeAtEnd = grow->Settings()->SizeAt(player->GetWeight());
            shapeAtEnd = renderer->GetBlendShapeWeight(0);
        });
    };
    std::ostringstream out, err;
    ASSERT_EQ(Jolvo::Host::RunPlay(options, out, err, registerScenes), 0) << out.str() << err.str();
    Engine::Runtime::RemoveHook(hook);
    Engine::PlayerPrefs::Abandon();

    // The items' health, as the pickup templates ship it.
    std::map<std::string, float> health;
    {
        std::ifstream file(std::filesystem::path(Engine::Application::ContentPath()) /
                           "assets/Settings/PickupTemplates.json");
        auto settings = nlohmann::json::parse(file);
        for (const auto& edible : settings["_edibles"])
            health[edible["_eatType"].get<std::string>()] = edible["_health"].get<float>();
        health["None"] = settings["_coinHealth"].get<float>();
    }

    float expected = 0.0f;
    int burgers = 0, dumbbells = 0, coins = 0, savedCoins = 0;
    std::ifstream trace(options.traceFile);
    for (std::string text; std::getline(trace, text);) {
        auto line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object()) continue;
        if (line.value("kind", "") == "save" && line.value("key", "") == "SoftCurrency")
            savedCoins = line["value"].get<int>();
        if (line.value("kind", "") != "pickup") continue;
        const std::string type = line.value("type", "");
        ASSERT_TRUE(health.contains(type)) << type;
        expected += health[type];
        EXPECT_FLOAT_EQ(line["health"].get<float>(), expected) << line.dump();
        burgers += type == "Burger";
        dumbbells += type == "Dumbbell_1";
        coins += type == "None";
    }
    // Eats_Burgers: three burgers and three coins; Eats_Dumbbells: four dumbbells and three coins.
    EXPECT_EQ(burgers, 3) << out.str();
    EXPECT_EQ(dumbbells, 4) << out.str();
    EXPECT_EQ(coins, 6);
    EXPECT_EQ(savedCoins, coins);
    EXPECT_GT(expected, 0.0f);
    EXPECT_FLOAT_EQ(shapeAtEnd, sizeAtEnd) << "the body shape has eased to the last size";
    EXPECT_EQ(out.str().find("places 'Pickups/"), std::string::npos) << "every pickup has its template";
}

}  // namespace
