// A scripted run through the first level's food: every pickup the demo steers
// into changes the body size by its item's health, the body shape follows the
// size, every coin adds one saved coin, and the heads-up display's gauge
// follows the size within the character's health range.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "core/flow/AssGrowUI.h"
#include "core/flow/GameManager.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "runner/AssGrow2.h"
#include "runner/PlayerHandler.h"
#include "scenes/Scenes.h"

namespace {

// Checks the run from two sides. A hook samples the live components at the end of each frame, and
// afterwards the trace is replayed line by line against the shipped settings. The final
// expectations tie the two together, so the sampled gauge fill must match the last size found in
// the trace.
TEST(PickupScenario, TheDemoRunChangesTheSizeAsTheFoodSegmentsItemsAddUp) {
    Engine::Testing::TempDirectory dir;
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    options.seconds = 20.0;
    // The -1 starts lie outside what a real sample gives: if the hook never reaches a gauge or a
    // body, the closing comparisons fail instead of passing on defaults.
    float shapeAtEnd = -1.0f, sizeAtEnd = 0.0f, fillAtEnd = -1.0f;
    int hook = 0;
    auto registerScenes = [&] {
        Jolvo::Scenes::RegisterAll();
        // Every frame overwrites the samples, so what remains after the run is the last frame in
        // which the objects existed.
        hook = Engine::Runtime::AddHook(Engine::FramePhase::EndOfFrame, [&] {
            if (auto* gauge = Engine::GameObject::FindObjectOfType<AssGrowUI>(); gauge && gauge->_imageFill)
                fillAtEnd = gauge->_imageFill->FillAmount();
            auto* manager = JolvoManager::GameManager::Instance();
            auto* player = manager ? manager->PlayerHandler() : nullptr;
            auto* grow = player ? player->GetComponentInChildren<AssGrow2>() : nullptr;
            auto* renderer = player && player->RigBones() ? player->RigBones()->GetMainRenderer() : nullptr;
            // Leaving early keeps the previous sample, so frames without a complete player do not
            // wipe it.
            if (!grow || !grow->Settings() || !renderer) return;
            sizeAtEnd = grow->Settings()->SizeAt(player->GetWeight());
            shapeAtEnd = renderer->GetBlendShapeWeight(0);
        });
    };
    std::ostringstream out, err;
    ASSERT_EQ(Jolvo::Host::RunPlay(options, out, err, registerScenes), 0) << out.str() << err.str();
    // The hook writes to this test's locals by reference, so it must not be called in a later run.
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
        // Coins appear in the trace with the type "None" and their health is a separate setting;
        // this entry lets them go through the same lookup as food.
        health["None"] = settings["_coinHealth"].get<float>();
    }

    // The gauge's range, the health range of the shipped PlayerSettings.
    float minXp = 0.0f, maxXp = 0.0f;
    {
        std::ifstream file(std::filesystem::path(Engine::Application::ContentPath()) /
                           "assets/Settings/PlayerSettings.json");
        auto settings = nlohmann::json::parse(file);
        minXp = settings["_minXP"].get<float>();
        maxXp = settings["_maxXP"].get<float>();
    }
    // Holds the latest size line's health. A gauge line is compared with the size traced before
    // it, so the order of lines matters.
    float size = 0.0f;
    std::set<float> gauge;

    float expected = 0.0f;
    int burgers = 0, dumbbells = 0, coins = 0, savedCoins = 0;
    std::ifstream trace(options.traceFile);
    for (std::string text; std::getline(trace, text);) {
        // With exceptions off, a malformed line parses to a discarded value, which is not an
        // object and is skipped.
        auto line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object()) continue;
        if (line.value("kind", "") == "save" && line.value("key", "") == "SoftCurrency")
            savedCoins = line["value"].get<int>();
        if (line.value("kind", "") == "player" && line.value("event", "") == "size")
            size = line["health"].get<float>();
        if (line.value("kind", "") == "hud" && line.value("event", "") == "gauge") {
            const float value = line["value"].get<float>();
            // The gauge shows the clamped size. With a range of 10 to 110, for example, a size of
            // 35 gives a fill of 0.25, and a size of 5 shows as 10 with a fill of 0.
            EXPECT_FLOAT_EQ(value, std::clamp(size, minXp, maxXp)) << line.dump();
            EXPECT_NEAR(line["fill"].get<float>(), (value - minXp) / (maxXp - minXp), 1e-5f) << line.dump();
            gauge.insert(value);
        }
        if (line.value("kind", "") != "pickup") continue;
        const std::string type = line.value("type", "");
        // Without this check, the map's operator[] would add an unknown type with health 0 and
        // hide it.
        ASSERT_TRUE(health.contains(type)) << type;
        // The sum starts at 0 and is not clamped, unlike the gauge. Each pickup line must carry
        // the total so far, so a wrong item shows up at its own line.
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
    // The save line holds a running total, so its last value equals the coin count only because
    // the data directory starts empty.
    EXPECT_EQ(savedCoins, coins);
    EXPECT_GT(expected, 0.0f);
    EXPECT_GT(gauge.size(), 1u) << "the gauge moves with the size";
    EXPECT_NEAR(fillAtEnd, (std::clamp(size, minXp, maxXp) - minXp) / (maxXp - minXp), 1e-5f)
        << "the gauge's fill has eased to the last size";
    EXPECT_FLOAT_EQ(shapeAtEnd, sizeAtEnd) << "the body shape has eased to the last size";
    EXPECT_EQ(out.str().find("places 'Pickups/"), std::string::npos) << "every pickup has its template";
}

}  // namespace
