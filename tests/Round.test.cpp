// One round of the game from the first scene: the level loads, the start panel
// opens with its badges, a tap after the input block starts the level, a win
// and the result's restart reload the game scene into the next level.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/saves/Saves.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "engine/testing/TempDirectory.h"
#include "kit/consent/ConsentTestSupport.h"
#include "scenes/Scenes.h"

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(RoundScenario, StartTapWinAndTheNextLevel) {
    Engine::Testing::TempDirectory dir;
    OrvantSDK::Testing::AnsweredConsentBefore(dir.Path());
    auto script = std::filesystem::path(dir.Path()) / "round.txt";
    // 0.3 s: during the start panel's input block (ignored); 1.0 s: starts the level.
    std::ofstream(script) << "0.3 click Canvas/StartPanel/Play\n1.0 click Canvas/StartPanel/Play\n";
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.seconds = 3.0;
    options.scriptFile = script.string();

    int starts = 0;
    int badges = -1;
    bool won = false;
    int hook = 0;
    Engine::Subscription started;
    auto registerScenes = [&] {
        Jolvo::Scenes::RegisterAll();
        started = GameEvents::OnGameStart.Subscribe([&] { ++starts; });
        hook = Engine::Runtime::AddHook(Engine::FramePhase::EndOfFrame, [&] {
            auto* manager = JolvoManager::GameManager::Instance();
            auto* player = manager ? manager->PlayerHandler() : nullptr;
            if (player) {
                auto* animator = player->GetComponentInChildren<Engine::Animator>(true);
                if (animator && !animator->HasController())
                    animator->SetRuntimeAnimatorController(Engine::Testing::OneStateController("StandIn"));
            }
            if (starts == 0)
                if (auto* levels = Engine::GameObject::Find("Canvas/StartPanel/Levels"))
                    badges = levels->GetTransform().ChildCount();
            if (starts == 1 && !won && Engine::Time::GameTime() > 1.5f) {
                won = true;
                // The finish counts the level, then raises the win; the win panel's continue restarts.
                Modules::Saves::Saves::LevelComplete().Add(1);
                GameEvents::OnGameWin.Invoke(100);
                GameEvents::OnRestartGame.Invoke();
            }
        });
    };
    std::ostringstream out, err;
    int status = Jolvo::Host::RunPlay(options, out, err, registerScenes);
    Engine::Runtime::RemoveHook(hook);
    started.Unsubscribe();
    const std::string log = out.str();
    ASSERT_EQ(status, 0) << err.str() << log;
    EXPECT_EQ(badges, 6);
    EXPECT_EQ(starts, 1) << log;
    EXPECT_EQ(Count(log, "event OnGameStart"), 1) << log;
    EXPECT_EQ(Count(log, "saved LevelCountTapToPlay = 1"), 1) << log;
    EXPECT_EQ(Count(log, "event OnGameWin [100]"), 1) << log;
    EXPECT_EQ(Count(log, "level Level_01 loaded"), 1) << log;
    EXPECT_EQ(Count(log, "level Level_02 loaded"), 1) << log;
    EXPECT_EQ(Count(log, "scene loaded Game (1)"), 2) << log;
    EXPECT_EQ(Count(log, "panel StartPanel opened"), 2) << log;
    EXPECT_EQ(Count(log, "panel GamePlayPanel opened"), 1) << log;
    Engine::PlayerPrefs::Abandon();
}

}  // namespace
