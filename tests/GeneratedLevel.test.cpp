// The generated level from the shipped content: with the generator switched on
// and 30 levels won, the game scene loads the generated level, lays its
// segments (ground and upper floor) and places its finish past the track.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "core/flow/LevelManager.h"
#include "core/flow/SegmentLevel.h"
#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "kit/consent/ConsentTestSupport.h"
#include "scenes/Scenes.h"

namespace {

using Modules::Saves::Saves;

struct Played {
    std::vector<nlohmann::json> level;  // the "level" trace lines
    std::vector<std::string> errors;
    int segmentObjects = 0;  // segments standing under the level object at the end
};

Played PlayGenerated(unsigned seed) {
    Engine::Testing::TempDirectory dir;
    OrvantSDK::Testing::AnsweredConsentBefore(dir.Path());
    auto trace = std::filesystem::path(dir.Path()) / "trace.jsonl";
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.seconds = 1.0;
    options.seed = seed;
    options.traceFile = trace.string();
    options.scriptFile = "none";  // no input: the level is only loaded and laid
    // The generator is a remote switch: the saved one, and the same in the remote answer that would
    // otherwise write its default over it.
    auto remote = std::filesystem::path(dir.Path()) / "remote.json";
    std::ofstream(remote) << R"({"gameAnalytics": {"generator": "generator_on"}})";
    options.remoteConfigFile = remote.string();
    Played run;
    int hook = 0;
    auto registerScenes = [&] {
        Jolvo::Scenes::RegisterAll();
        Saves::LevelComplete().SetValue(30);
        Saves::ValueAutoGenerate().SetValue("generator_on");
        hook = Engine::Runtime::AddHook(Engine::FramePhase::EndOfFrame, [&] {
            LevelManager* manager = LevelManager::Instance();
            Engine::GameObject* level = manager ? manager->CurrentLevel() : nullptr;
            if (!level) return;
            run.segmentObjects = 0;
            for (Engine::Transform* child : level->GetTransform().Children())
                run.segmentObjects += child->GetGameObject().GetComponent<SegmentLevel>() ? 1 : 0;
        });
    };
    std::ostringstream out, err;
    int status = Jolvo::Host::RunPlay(options, out, err, registerScenes);
    Engine::Runtime::RemoveHook(hook);
    Engine::PlayerPrefs::Abandon();
    EXPECT_EQ(status, 0) << err.str();
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["kind"] == "level") run.level.push_back(j);
        if (j["kind"] == "log" && (j["level"] == "error" || j["level"] == "warning"))
            run.errors.push_back(j["text"]);
    }
    return run;
}

TEST(GeneratedLevelScenario, ALevelGeneratedFromThirtyLoadsAndLaysOutToItsFinish) {
    const Played run = PlayGenerated(12345u);
    EXPECT_TRUE(run.errors.empty()) << run.errors.front();
    ASSERT_GE(run.level.size(), 5u);
    EXPECT_EQ(run.level.front()["event"], "loaded");
    EXPECT_EQ(run.level.front()["name"], "LevelAutoGenerate");
    EXPECT_EQ(run.level.front()["index"], -1);

    std::vector<nlohmann::json> segments;
    for (const auto& line : run.level)
        if (line["event"] == "segment") segments.push_back(line);
    ASSERT_GE(segments.size(), 4u);
    EXPECT_EQ(run.segmentObjects, int(segments.size()));
    EXPECT_EQ(run.level[run.level.size() - 2]["event"], "generated");
    EXPECT_EQ(run.level[run.level.size() - 2]["segments"], segments.size());
    const auto& finish = run.level.back();
    ASSERT_EQ(finish["event"], "finish");
    EXPECT_EQ(finish["variant"], 0);  // level 31: not a boss level
    float lastZ = -1.0f;
    for (size_t i = 0; i < segments.size(); ++i) {
        const auto& s = segments[i];
        const bool upper = s["floor"] == "upper";
        EXPECT_FLOAT_EQ(s["position"][1].get<float>(), upper ? 7.2f : 0.0f) << s.dump();
        EXPECT_GT(s["position"][2].get<float>(), lastZ) << s.dump();
        lastZ = s["position"][2].get<float>();
        // The track leaves the upper floor only by its ramp down.
        if (i > 0 && segments[i - 1]["floor"] == "upper" && !upper) {
            EXPECT_EQ(s["address"], "Segments/Down_01") << i;
        }
    }
    EXPECT_EQ(segments.back()["address"], "Segments/FinishConnect_01");
    EXPECT_EQ(segments.back()["floor"], "ground");
    EXPECT_GT(finish["position"][2].get<float>(), lastZ);
    EXPECT_FLOAT_EQ(finish["position"][1].get<float>(), 0.0f);

    // The same --seed gives the same level.
    EXPECT_EQ(PlayGenerated(12345u).level, run.level);
}

}  // namespace
