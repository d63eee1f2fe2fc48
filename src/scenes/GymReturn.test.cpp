// A return to the shipped gym: the first visit builds the tutorial's zone and
// machine with the build button and hires the assistant at its desk; an hour
// later the gym is built again, reckons the time away once, and the
// assistant's earnings open its payout panel.
#include <gtest/gtest.h>

#include <string>

#include "core/saves/Serializer.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gym/AssistancePanel.h"
#include "gym/AuPairData.h"
#include "gym/BuyAssistancePanel.h"
#include "gym/GameHandleMeta.h"
#include "gym/SessionData.h"
#include "scenes/LocationScene.h"
#include "scenes/Scenes.h"
#include "scenes/ShippedScenesTest.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

class GymReturnTest : public Jolvo::Scenes::ShippedScenesTest {
protected:
    // The game scene, then the gym on top of it as the active scene.
    void EnterGym() {
        if (!Engine::SceneManager::GetSceneByBuildIndex(Jolvo::Scenes::GAME_BUILD_INDEX)) {
            Engine::SceneManager::LoadScene(Jolvo::Scenes::GAME_BUILD_INDEX);
            StepFrame();
        }
        Engine::SceneManager::LoadScene(Jolvo::Scenes::LOCATION_BUILD_INDEX, Engine::LoadSceneMode::Additive);
        StepFrame();
        Engine::SceneManager::SetActiveScene(
            Engine::SceneManager::GetSceneByBuildIndex(Jolvo::Scenes::LOCATION_BUILD_INDEX));
        StepFrames(3);
    }
    void LeaveGym() {
        Engine::SceneManager::UnloadSceneAsync(Jolvo::Scenes::LOCATION_BUILD_INDEX);
        StepFrames(2);
    }
    static Engine::GameObject& Find(const char* path) {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // The gym player stands on an object's spot.
    void StandAt(const char* path) {
        Find("PlayerMeta").GetTransform().SetPosition(Find(path).GetTransform().Position());
        StepFrames(3);
    }
    void Build(const char* spot) {
        StandAt(spot);
        Engine::GameObject& button = Find("LocationCanvas/BuildButton");
        ASSERT_TRUE(button.ActiveInHierarchy()) << spot;
        button.GetComponent<Engine::Button>()->OnClick().Invoke();
        StepSeconds(2.0f);
    }
};

TEST_F(GymReturnTest, AnHourAwayAfterHiringTheAssistantOpensItsPayout) {
    Saves::BuildTutorialNew().SetValue(2);
    EnterGym();
    Build("Zone_1");
    Build("Bike_1");
    ASSERT_EQ(Saves::BuildTutorialNew().Value(), 4) << "the tutorial's zone and machine are built";

    StandAt("AssistantDesk");
    Find("LocationCanvas/BuyAssistancePanel")
        .GetComponent<BuyAssistancePanel>()
        ->BtnHireNow()
        ->OnClick()
        .Invoke();
    StepFrame();
    ASSERT_TRUE(Serializer::IsFileExist(AuPairData::DATA_AUPAIR_SAVE)) << "the first hire is free";
    LeaveGym();
    ASSERT_TRUE(Serializer::IsFileExist(GameHandleMeta::DATA_SESSION_END));

    // An hour away: the player left at once after hiring.
    const Engine::DateTime left = Engine::Clock::UtcNow().AddSeconds(-3600.0);
    ASSERT_TRUE(Serializer::Save(GameHandleMeta::DATA_SESSION_END, SessionData{left}));
    ASSERT_TRUE(Serializer::Save(AuPairData::DATA_AUPAIR_SAVE, AuPairData{left.AddSeconds(-5.0)}));
    const size_t linesBefore = Driver().TraceOf("gym").size();
    EnterGym();

    int reckoned = 0;
    double payout = 0.0;
    const auto lines = Driver().TraceOf("gym");
    for (size_t i = linesBefore; i < lines.size(); ++i) {
        if (lines[i]["event"] != "offline") continue;
        ++reckoned;
        EXPECT_NEAR(lines[i]["away"].get<double>(), 3600.0, 5.0);
        EXPECT_TRUE(lines[i]["assistant"].get<bool>());
        EXPECT_GT(lines[i]["trainings"].get<int>(), 0);
        payout = lines[i]["payout"].get<double>();
    }
    EXPECT_EQ(reckoned, 1) << "the time away is reckoned once";
    EXPECT_GT(payout, 0.0) << "the machine trained while the assistant was on duty";
    Engine::GameObject& panel = Find("LocationCanvas/AssistancePanel");
    ASSERT_TRUE(panel.ActiveInHierarchy()) << "the payout opens its panel";
    EXPECT_EQ(panel.GetComponent<AssistancePanel>()->_textAsistanceGet->GetText(),
              std::to_string(static_cast<int>(payout)));
}

}  // namespace
