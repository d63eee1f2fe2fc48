#include "services/EventsAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saves/SavesTestStore.h"
#include "engine/scene/GameObject.h"
#include "kit/analytics/AnalyticsGameService.h"
#include "kit/analytics/FirebaseAnalyticsGame.h"
#include "kit/analytics/JsonWriter.h"
#include "kit/analytics/ZeptrixGame.h"
#include "kit/core/AbstractInitializable.h"
#include "kit/core/Orvant.h"

using namespace OrvantSDK;

namespace {
class RecordingBackend : public AbstractInitializable, public IAnalytics {
public:
    explicit RecordingBackend(std::string name, std::vector<std::string>& sent)
        : _name(std::move(name)), _sent(sent) {}
    std::string ServiceName() const override { return _name; }
    int Priority() const override { return 0; }
    void SendEvent(const std::string& eventName, const PropertyMap* properties) override {
        _sent.push_back(_name + ": " + eventName + " " + JsonWriter::Write(properties));
    }

private:
    std::string _name;
    std::vector<std::string>& _sent;
};

class EventsAnalyticsTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        Orvant::ResetStatics();
        Settings::SetInstance(std::make_shared<Settings>());
    }
    void TearDown() override {
        Orvant::ResetStatics();
        SavesTestStore::TearDown();
    }
};

TEST_F(EventsAnalyticsTest, LevelStartAndFailureReachTheKitsServicesForTheLevelBeingPlayed) {
    std::vector<std::string> sent;
    auto game = std::make_shared<AnalyticsGameService>();
    game->AddAnalyticsGame(
        std::make_shared<ZeptrixGame>(game.get(), std::make_shared<RecordingBackend>("Zeptrix", sent)));
    game->AddAnalyticsGame(std::make_shared<FirebaseAnalyticsGame>(
        game.get(), std::make_shared<RecordingBackend>("Firebase", sent)));
    Orvant::ServiceLocator().Bind<IAnalyticsGameService>().FromInstance(game);

    auto& analytics = Engine::GameObject::Create("Analytics")->AddComponent<EventsAnalytics>();
    Modules::Saves::Saves::LevelComplete().SetValue(4);
    analytics.AnalyticsEventStartLevel("Level_5");
    analytics.AnalyticsEventFailLevel("Level_5");
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"(Zeptrix: game_start_level {"level_number":5,"level_id":"Level_5"})",
                        R"(Zeptrix: game_fail_level {"level_number":5,"level_id":"Level_5"})"}));
    EXPECT_EQ(game->LastNotifiedLevelCompleteValue(), 0);
}
}  // namespace
