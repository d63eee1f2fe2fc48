/*
 * Checks which analytics events leave the game, with what names, parameters and order, by driving
 * the catalogue directly or through the components that call it and comparing text lines. The
 * first test records at fake kit back ends, while the later ones listen to the trace, where one
 * call can be seen whichever service it goes to. Level numbers come from the saved progress, so
 * tests set the saves before they act, and table cases run in order on the state left by earlier
 * ones. The fixtures reset the static services around each test, because a leftover instance or
 * remembered step would change what the next test sees.
 */
#include "services/EventsAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>
#include <functional>
#include "core/saves/SavesTestStore.h"
#include "core/saves/Serializer.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/vendor/AnalyticsSdks.h"
#include "engine/vendor/AppMetrica.h"
#include "engine/vendor/GameAnalytics.h"
#include "gym/BuildingComponent.h"
#include "gym/Builnding.h"
#include "gym/LocationComponent.h"
#include "kit/analytics/AnalyticsGameService.h"
#include "kit/analytics/FirebaseAnalyticsGame.h"
#include "kit/analytics/JsonWriter.h"
#include "kit/analytics/Zeptrix.h"
#include "kit/analytics/ZeptrixGame.h"
#include "kit/core/AbstractInitializable.h"
#include "kit/core/Orvant.h"
#include "rewards/TrySkinBuyRefuse.h"
#include "rewards/TrySkinRefuse.h"
#include "services/EventsAnalyticsScreens.h"
#include "services/EventsMetaProgress.h"
#include "services/EventsMetaTutorial.h"
#include "services/ScreenActionEvent.h"
#include "services/ScreenOpenEvent.h"

using namespace OrvantSDK;

namespace {
// A kit analytics service that sends nothing out and writes each event down as text. Several can
// share one list under different names, so the list shows both who received an event and in what
// order.
class RecordingBackend : public AbstractInitializable, public IAnalytics {
public:
    // Keeps a reference to the caller's list, not a copy, so the list must outlive the last
    // SendEvent call.
    explicit RecordingBackend(std::string name, std::vector<std::string>& sent)
        : _name(std::move(name)), _sent(sent) {}
    std::string ServiceName() const override { return _name; }
    int Priority() const override { return 0; }
    void SendEvent(const std::string& eventName, const PropertyMap* properties) override {
        // Gives lines such as `Zeptrix: game_start_level {"level_number":5,"level_id":"Level_5"}`.
        // The properties are written in the order they arrive, so the expected texts depend on
        // that order too.
        _sent.push_back(_name + ": " + eventName + " " + JsonWriter::Write(properties));
    }

private:
    std::string _name;
    std::vector<std::string>& _sent;
};

// Gives each test its own saves and an empty kit. The base set-up runs first and its tear-down
// last, so the save store is there for as long as the kit's statics are in use.
class EventsAnalyticsTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        Orvant::ResetStatics();
        // The settings instance is replaced after the kit's reset, so a test starts from default
        // values and not from those a previous test left.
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
    // Each game wrapper gets a plain pointer to the service that takes shared ownership of it. The
    // local `game` keeps that service alive for the whole test.
    game->AddAnalyticsGame(
        std::make_shared<ZeptrixGame>(game.get(), std::make_shared<RecordingBackend>("Zeptrix", sent)));
    game->AddAnalyticsGame(std::make_shared<FirebaseAnalyticsGame>(
        game.get(), std::make_shared<RecordingBackend>("Firebase", sent)));
    // The binding comes before the catalogue is created and used, since the level calls below
    // reach the two back ends through this service.
    Orvant::ServiceLocator().Bind<IAnalyticsGameService>().FromInstance(game);

    auto& analytics = Engine::GameObject::Create("Analytics")->AddComponent<EventsAnalytics>();
    // Four completed levels mean that the fifth is being played: 4 + 1 gives the "level_number" of
    // 5 in both expected lines.
    Modules::Saves::Saves::LevelComplete().SetValue(4);
    analytics.AnalyticsEventStartLevel("Level_5");
    analytics.AnalyticsEventFailLevel("Level_5");
    // Both back ends write to the same list, so this also checks that the Firebase one receives
    // nothing for a start or a failure.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"(Zeptrix: game_start_level {"level_number":5,"level_id":"Level_5"})",
                        R"(Zeptrix: game_fail_level {"level_number":5,"level_id":"Level_5"})"}));
    // A failed level must not count as a completion: the last notified value stays at 0 although
    // level 5 was started and ended.
    EXPECT_EQ(game->LastNotifiedLevelCompleteValue(), 0);
}

// Collects the catalogue's trace lines as "name {params}", Zeptrix ones marked, and
// GameAnalytics' ad events as "G" and their arguments.
class AnalyticsLines {
public:
    // The listener captures `this`, so the object must stay where it was built until the
    // destructor removes the listener. Events raised before construction are not collected.
    AnalyticsLines() {
        _id = Engine::Trace::AddListener([this](const Engine::Trace::Fields& line) {
            // An ad event is traced with kind "sdk", so after it is added as a "G" line the next
            // check ends the call and it can't be added a second time.
            if (line.value("kind", "") == "sdk" && line.value("call", "") == "NewAdEvent")
                _lines.push_back("G " + line["args"].dump());
            // Lines without "params" are dropped here, before the parameters are read below.
            if (line.value("kind", "") != "analytics" || !line.contains("params")) return;
            std::string name = line["name"].get<std::string>();
            if (name.starts_with("Notify")) return;  // the kit's own copies
            // What marks a Zeptrix line is the presence of "sink", not its value. An event sent to
            // both services therefore gives one "A" line and one "Z" line.
            std::string sink = line.contains("sink") ? "Z " : "A ";
            _lines.push_back(sink + name + " " + line["params"].dump());
        });
    }
    ~AnalyticsLines() { Engine::Trace::RemoveListener(_id); }
    // Hands over the lines and leaves the list empty, so each call returns what happened since the
    // previous one. A caller that needs the lines twice has to keep the result.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    int _id = 0;
    std::vector<std::string> _lines;
};

// One moment of a run: what is done and the analytics lines it gives.
struct EventCase {
    // Printed when the comparison fails, to tell which row of the table it was.
    const char* moment;
    std::function<void()> act;
    // Compared as a whole and in order. An empty list states that the moment must send nothing.
    std::vector<std::string> expected;
};

// Adds the resets that the gym's reports need. The tutorial steps already sent, the progress
// totals and the Zeptrix instances are static and would otherwise carry over between tests.
class GameEventsTest : public EventsAnalyticsTest {
protected:
    void SetUp() override {
        EventsAnalyticsTest::SetUp();
        EventsMetaTutorial::ResetStatics();
        EventsMetaProgress::ResetStatics();
        ZeptrixSDK::Zeptrix::ResetInstances();
    }
    void TearDown() override {
        EventsMetaProgress::ResetStatics();
        EventsMetaTutorial::ResetStatics();
        ZeptrixSDK::Zeptrix::ResetInstances();
        EventsAnalyticsTest::TearDown();
    }
    // Creates the component on an object of its own. Call it once in a test: a second copy
    // destroys its object, and the returned reference would then point to a component that is
    // going away.
    EventsAnalytics& Catalogue() {
        return Engine::GameObject::Create("EventsAnalytics")->AddComponent<EventsAnalytics>();
    }
};

// Runs the events as a small playthrough. The rows depend on each other: the level count set to 2
// and then to 3 decides the numbers in later rows, so moving a row can change its expected text.
TEST_F(GameEventsTest, ARunsEventsCarryTheirNamesAndParameters) {
    using Engine::Vendor::AppMetrica;
    using Modules::Saves::Saves;
    // The SDKs' clients, started as the kit starts them.
    auto* sdks = Engine::GameObject::Create("Sdks");
    sdks->AddComponent<AppMetrica>().Initialize("metrica-key");
    sdks->AddComponent<Engine::Vendor::GameAnalytics>();
    // An assertion that stops the test, because the ad rows at the end expect GameAnalytics lines.
    ASSERT_TRUE(Engine::Vendor::GameAnalytics::Initialize());
    EventsAnalytics& a = Catalogue();
    AnalyticsLines lines;
    const EventCase cases[] = {
        {"tap to play",
         [&] {
             // Two completed levels give "level_number" 3, and the tap count is sent as it stands.
             // The kit's start is traced as "NotifyLevelStart", which the collector leaves out, so
             // one line remains.
             Saves::LevelComplete().SetValue(2);
             Saves::LevelCountTapToPlay().SetValue(3);
             a.AnalyticsEventTapToPlay();
             a.AnalyticsEventStartLevel("Level_3");
         },
         {R"(A level_start {"level_number":3,"level_count":3})"}},
        {"runner death",
         [&] {
             a.AnalyticsEventLose();
             a.AnalyticsEventFailLevel("Level_3");
         },
         {R"(A level_finish {"level_number":3,"level_count":3,"result":"lose"})"}},
        {"won level, before the level count rises",
         [&] { a.AnalyticsEventWin("Level_3"); },
         {R"(A level_finish {"level_number":3,"level_count":3,"result":"win"})"}},
        {"keep-the-skin offer after the raise",
         [&] {
             // The win has now been counted, so this offer reports the saved value 3 itself,
             // without adding one, and still names the level just played.
             Saves::LevelComplete().SetValue(3);
             a.AnalyticsEventApplyNewSkin("skin_received");
         },
         {R"(A show_apply_new_skin {"level_number":3,"result":"skin_received"})"}},
        {"skin bought for coins",
         [&] { a.AnalyticsEventChangeSkin(); },
         {R"(A shop {"skin_change":"coins"})"}},
        {"second machine built for a video",
         [&] { a.AnalyticsEventMetaSimulator(1, 0); },
         {R"(A simulator_built {"simulator_number":1,"build_for_ads":0})"}},
        {"gym left",
         [&] { a.AnalyticsEventMetaExit(true, "money+ads", false, true, false); },
         {R"(A meta_exit {"area_unlocked":1,"building":"money+ads","upgrade":0,"collect_money":1,"cooler_upload":0})"}},
        {"boss reward to both services",
         [&] { a.AnalyticsEventBossHammersMultiplier(3); },
         {R"(A get_hammers_on_boss_defeated {"amount":3})",
          R"(Z get_hammers_on_boss_defeated {"amount":3})"}},
        {"screen shown without level",
         [&] { EventsAnalyticsScreens::ScreenOpenEvent(EventsAnalyticsScreens::Screen::unknown, false); },
         {R"(Z screen_show {"screen":"unknown"})"}},
        {"screen action with level",
         [&] {
             // With 3 levels complete, the "level_number" added here is 4, the level to be played
             // next.
             EventsAnalyticsScreens::ScreenActionEvent(EventsAnalyticsScreens::Screen::settings,
                                                       "vibration_off", true);
         },
         {R"(Z screen_action {"screen":"settings","action":"vibration_off","level_number":4})"}},
        {"assistant hired, no parameters",
         [] { EventsMetaProgress::ReportAssistant(); },
         {"Z meta_assistant {}"}},
        {"rewarded health upgrade",
         [] {
             // The level is read from the save as it stands, so 2 is sent as 2. The argument
             // `false` selects "rewarded" as the type.
             Saves::LevelUpgradeHealthLocationLvl().SetValue(2);
             EventsMetaProgress::ReportUpgradeHealth(false);
         },
         {R"(Z meta_upgrade_health {"level":2,"type_upgrade":"rewarded"})"}},
        {"boss not defeated: the kit's failure first",
         [&] { a.AnalyticsEventBossNotDefeated("Level_4"); },
         {R"(A level_finish {"level_number":4,"level_count":3,"result":"boss_not_defeated"})"}},
        {"interstitial loaded, also to GameAnalytics; other loads say nothing",
         [&] {
             // Three loads are reported but one pair of lines is expected, so the banner and the
             // rewarded video must be ignored by this method.
             a.SendInterstitialSuccessEvent(AdType::Interstitial);
             a.SendInterstitialSuccessEvent(AdType::Banner);
             a.SendInterstitialSuccessEvent(AdType::RewardedVideo);
         },
         {R"(A complete_show_interstitial {"placement":""})", R"(G ["Show","Interstitial","AppLovin",""])"}},
        {"rewarded video paid",
         [&] { a.SendRewardedRewardEvent(); },
         {R"(A complete_show_rewarded {"place":""})", R"(G ["Show","RewardedVideo","AppLovin",""])"}},
    };
    // Gathers the "A" lines of all rows without their prefix, to compare the trace with what the
    // client received. The table gives 11 of them.
    std::vector<std::string> appMetrica;
    for (const auto& c : cases) {
        c.act();
        // Kept in a variable because taking the lines empties the collector, and they are needed
        // for both the comparison and the loop below.
        auto got = lines.Take();
        EXPECT_EQ(got, c.expected) << c.moment;
        for (const auto& line : got)
            if (line.starts_with("A ")) appMetrica.push_back(line.substr(2));
    }
    // Every AppMetrica event reached the client, each sent at once.
    std::vector<std::string> sent;
    // Rebuilds the "name {params}" form from the client's own record, so that a traced event which
    // never reached the client, or one sent without a trace line, makes the lists differ.
    for (const auto& event : AppMetrica::Instance().Sent())
        sent.push_back(event.name + " " + event.parameters);
    EXPECT_EQ(sent, appMetrica);
    EXPECT_TRUE(AppMetrica::Instance().Queued().empty());
    // One buffer flush for each event: 11 events need 11 calls. An empty queue alone would not
    // show this, as a single flush at the end would empty it too.
    EXPECT_EQ(Engine::Vendor::AnalyticsSdks::Calls("AppMetrica", "SendEventsBuffer").size(),
              appMetrica.size());
}

// The components that raise the catalogue's events: screens and their
// buttons, the try-skin offers' refusals and the gym's machine builds.
TEST_F(GameEventsTest, TheGamesCallersSendTheirEventsWithTheirParameters) {
    using Engine::GameObject;
    using Jolvek::BuildingComponent;
    using Jolvek::Builnding;
    using Modules::Saves::Saves;
    Catalogue();
    // Five completed levels separate the two numberings used below: 6 for the level about to be
    // played and 5 for the one just played.
    Saves::LevelComplete().SetValue(5);
    Saves::BuildTutorialNew().SetValue(10);  // past the tutorial's own builds

    auto* screen = GameObject::Create("StorePanel");
    // The screen is hidden before the component is added, so its identifier and level flag are set
    // before it is first shown.
    screen->SetActive(false);
    auto& shown = screen->AddComponent<ScreenOpenEvent>();
    shown._screenAnalyticsId = EventsAnalyticsScreens::Screen::store;
    shown._reportLevel = true;
    auto* buttonObject = GameObject::Create("SettingsButton");
    auto& action = buttonObject->AddComponent<ScreenActionEvent>();
    action._button = &buttonObject->AddComponent<Engine::Button>();
    action._screenAnalyticsId = EventsAnalyticsScreens::Screen::main;
    action._actionId = "settings";
    auto& skip = GameObject::Create("TrySkinRefuse")->AddComponent<TrySkinRefuse>();
    auto& refuse = GameObject::Create("TrySkinBuyRefuse")->AddComponent<TrySkinBuyRefuse>();

    auto& location = GameObject::Create("Location")->AddComponent<Jolvek::LocationComponent>();
    // Adds one building to the location with its state already set. The location's list refers to
    // these components, and the count of built machines is taken over that list.
    auto building = [&](const char* name, bool zone, Builnding::State state) -> BuildingComponent& {
        auto* go = GameObject::Create(name);
        go->AddComponent<Builnding>().state = state;
        auto& b = go->AddComponent<BuildingComponent>();
        b._name = name;
        b._isZone = zone;
        location._buildingComponents.emplace_back(&b);
        return b;
    };
    // Three buildings start as built, in the Ready or Busy state, and "Empty" is the placeholder
    // that must not count. The Active ones are still to be built.
    building("Bike", false, Builnding::State::Ready);
    building("Empty", false, Builnding::State::Ready);
    building("Treadmill", false, Builnding::State::Busy);
    auto& zone = building("Zone", true, Builnding::State::Active);
    auto& bench = building("Bench", false, Builnding::State::Active);
    auto& rack = building("Rack", false, Builnding::State::Active);
    StepFrame();  // the buttons and the location start

    // Listening starts after the set-up frame, so anything reported while the components start is
    // not mixed into the first row.
    AnalyticsLines lines;
    const EventCase cases[] = {
        {"a screen shown, each time, with the level played",
         [&] {
             // Hiding the screen in between adds no line, so two shows give exactly two reports.
             screen->SetActive(true);
             screen->SetActive(false);
             screen->SetActive(true);
         },
         {R"(Z screen_show {"screen":"store","level_number":6})",
          R"(Z screen_show {"screen":"store","level_number":6})"}},
        {"a screen's button clicked, without the level",
         [&] { action._button->Press(); },
         {R"(Z screen_action {"screen":"main","action":"settings"})"}},
        {"the try-skin offer skipped: the level about to be played",
         [&] { skip.ClickHandler(); },
         {R"(A show_try_new_skin {"level_number":6,"result":"skin_skip"})"}},
        {"the keep offer refused while it says no thanks: the level just played",
         [&] {
             // The same click handler serves both states of the offer: after Show it reports the
             // refusal, and after Hide in the next row it stays silent.
             refuse.Show();
             refuse.ClickHandler();
         },
         {R"(A show_apply_new_skin {"level_number":5,"result":"skin_rejected"})"}},
        {"the keep offer's continue after keeping: nothing",
         [&] {
             refuse.Hide();
             refuse.ClickHandler();
         },
         {}},
        {"a zone built: nothing", [&] { zone.Build(); }, {}},
        {"a machine built: the built machines but the placeholder, minus one",
         [&] { bench.Build(); },
         {R"(A simulator_built {"simulator_number":2,"build_for_ads":0})"}},
        {"the next machine counts the one before",
         [&] { rack.Build(); },
         {R"(A simulator_built {"simulator_number":3,"build_for_ads":0})"}},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(lines.Take(), c.expected) << c.moment;
    }
}

// The two boss results use opposite orders: a loss tells the kit before "level_finish", a win
// after it. The test fixes both, so merging the two paths into one order would fail here.
TEST_F(GameEventsTest, KitLevelEventsOfABossLossComeBeforeTheLevelEnd) {
    Catalogue();
    std::vector<std::string> order;
    int id = Engine::Trace::AddListener([&](const Engine::Trace::Fields& line) {
        // Collects the "Notify" names as well, which AnalyticsLines skips, because their place
        // among the catalogue's own events is what is compared.
        if (line.value("kind", "") == "analytics") order.push_back(line["name"].get<std::string>());
    });
    EventsAnalytics::Instance()->AnalyticsEventBossNotDefeated("Level_4");
    EventsAnalytics::Instance()->AnalyticsEventBossWin("Level_4");
    // The listener writes to the local list by reference, so it is removed before that list goes
    // out of scope.
    Engine::Trace::RemoveListener(id);
    EXPECT_EQ(order, (std::vector<std::string>{"NotifyLevelCompleted", "level_finish", "level_finish",
                                               "NotifyLevelCompleted"}));
}

// Each pick-up adds to a total and starts the five-second wait again. The pick-ups come at 0, 3
// and 7 seconds, so a wait that was not restarted would already have sent at 5.
TEST_F(GameEventsTest, MoneyIsSentOnceFiveSecondsAfterTheLastPickUpAndNotWhilePaused) {
    Catalogue();
    AnalyticsLines lines;
    EventsMetaProgress::ReportGetMoney(10);
    StepSeconds(3.0f);
    EventsMetaProgress::ReportGetMoney(20);
    StepSeconds(4.0f);
    EventsMetaProgress::ReportGetMoney(30);
    // 11.9 seconds have passed since the first pick-up but 4.9 since the last one, so nothing may
    // be sent yet.
    StepSeconds(4.9f);
    EXPECT_EQ(lines.Take(), std::vector<std::string>{});
    // With the time scale at 0 these two seconds must not count. Otherwise the wait would reach
    // 6.9 seconds and send during the pause.
    Engine::Time::SetTimeScale(0.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(lines.Take(), std::vector<std::string>{});
    Engine::Time::SetTimeScale(1.0f);
    // The wait continues from 4.9 to 5.2 seconds and the sum 10 + 20 + 30 = 60 goes out as one
    // event.
    StepSeconds(0.3f);
    EXPECT_EQ(lines.Take(), std::vector<std::string>{R"(Z meta_get_money {"count_money":60})"});
    EventsMetaProgress::ReportGetBottles(1);
    // Bottles have their own total and wait. That no money line appears again shows that the 60
    // was cleared when it was sent.
    StepSeconds(5.2f);
    EXPECT_EQ(lines.Take(), std::vector<std::string>{R"(Z meta_get_bottles {"count_bottles":1})"});
}

// Six reports give three events: the first has no catalogue to send it, and two of the three for
// step 11 are repeats, one in the same run and one after the reset.
TEST_F(GameEventsTest, TutorialStepsAreSentOncePerInstallationAcrossRestarts) {
    AnalyticsLines lines;
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP0_GO_TO_GYM);  // no catalogue: not kept
    Catalogue();
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP0_GO_TO_GYM);
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP11_UPGRADE_STATS);
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP11_UPGRADE_STATS);
    EventsMetaTutorial::ResetStatics();  // a new run reads the file
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP11_UPGRADE_STATS);
    // Step 1 is still sent after step 11, so steps are remembered one by one and not as the
    // highest step reached.
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP1_GYM_ENTER);
    EXPECT_EQ(lines.Take(), (std::vector<std::string>{R"(Z tutorial_meta {"step":"step0_go_to_gym"})",
                                                      R"(Z tutorial_meta {"step":"step11_upgrade_stats"})",
                                                      R"(Z tutorial_meta {"step":"step1_gym_enter"})"}));
    // Reads the file itself, to show that what was sent is also what was stored. The assertion
    // comes first because the result is dereferenced below.
    auto saved = Modules::Saves::Serializer::Load<StepsCompleteData>("MetaTutorialCompleteSteps");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Steps,
              (std::set<std::string>{"step0_go_to_gym", "step11_upgrade_stats", "step1_gym_enter"}));
}

TEST_F(GameEventsTest, ADamagedStepsFileStartsAnEmptySetAndLeavesOtherSavesAlone) {
    Catalogue();
    Modules::Saves::Saves::LevelComplete().SetValue(7);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the first report reads it.
    std::ofstream(Modules::Saves::Serializer::PathOf("MetaTutorialCompleteSteps"), std::ios::binary)
        << "not a save file";
    AnalyticsLines lines;
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP2_UNLOCK_AREA);
    EXPECT_EQ(lines.Take(), std::vector<std::string>{R"(Z tutorial_meta {"step":"step2_unlock_area"})"});
    // The second run must find the step in the file. This shows that the damaged content was
    // replaced by a readable set when the step was reported.
    EventsMetaTutorial::ResetStatics();
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP2_UNLOCK_AREA);
    EXPECT_EQ(lines.Take(), std::vector<std::string>{});
    // The level count was saved before the damage, so it shows that recovering the steps file does
    // not clear the other saves.
    EXPECT_EQ(Modules::Saves::Saves::LevelComplete().Value(), 7);
}
}  // namespace
