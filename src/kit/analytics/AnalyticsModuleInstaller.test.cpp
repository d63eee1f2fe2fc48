/*
 * Runs the analytics module inside the kit with numbered recording back-ends, and checks their
 * start order, which of them receive events, what is traced and logged, and how the settings
 * change the outcome. A test fills configs, calls RunHooks to bind back-ends and installers, then
 * calls StartKit and steps frames. Each event a back-end is asked to send becomes a line in the
 * shared journal, so comparing that list checks order as well as content. configs, journal and
 * adReceivers are globals that back-ends and installers reach by their number; SetUp empties them
 * before each test.
 */
#include "kit/analytics/AnalyticsModuleInstaller.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "kit/analytics/AbstractAnalyticsAdMediations.h"
#include "kit/analytics/AbstractAnalyticsAds.h"
#include "kit/analytics/AbstractAnalyticsConversion.h"
#include "kit/analytics/AbstractAnalyticsInstaller.h"
#include "kit/analytics/AbstractUserAnalytics.h"
#include "kit/analytics/AnalyticsAdsService.h"
#include "kit/analytics/AnalyticsEventLog.h"
#include "kit/analytics/AnalyticsGameService.h"
#include "kit/analytics/AnalyticsModuleConfiguration.h"
#include "kit/analytics/CommonEvents.h"
#include "kit/analytics/HeartbeatService.h"
#include "kit/analytics/JsonWriter.h"
#include "kit/core/AbstractInitializable.h"
#include "kit/core/Orvant.h"
#include "kit/core/SettingsReader.h"

using namespace OrvantSDK;

namespace {
// How each recording back-end behaves; index = the back-end's number.
struct BackendConfig {
    // Used as the service name, and so as the start of the back-end's journal lines.
    std::string name;
    // Lower starts earlier, and negative values are allowed.
    int priority = 0;
    // What it reports when started; None: it waits for the test to call Report.
    InitializationStatus status = InitializationStatus::Success;
    // Read by the installer, not by the back-end: when false, the back-end is not bound at all.
    bool enabled = true;
    // Registers one ad receiver for every type directly, whatever types are enabled.
    bool directAds = false;
};
// Reading configs[N] for a number that was not set inserts a default entry: empty name, priority
// 0, enabled, answering Success at once.
std::map<int, BackendConfig> configs;
// Starts and sent events share this one list, so a test can check their order across back-ends.
std::vector<std::string> journal;

// The back-end's settings record (bound by the tests, as the settings installer binds the real ones).
template <int N>
struct BackendSettings {};

// A back-end that records instead of sending. The number makes each instantiation a class of its
// own, with its own entry in configs, its own last pointer and its own key in the manager's lookup
// by type.
template <int N>
class Backend : public AbstractInitializable, public IAnalytics, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<AbstractInitializable, IAnalytics, IResolvable>;
    // The newest instance, set by the constructor so that a test can reach an object the locator
    // created. It does not own the object, so it is valid only as long as something else keeps
    // that alive.
    static inline Backend* last = nullptr;
    Backend() { last = this; }
    void ResolveDependencies(IServiceLocator& l) override { _logger = l.Resolve<ILogger>(); }
    std::string ServiceName() const override { return configs[N].name; }
    int Priority() const override { return configs[N].priority; }
    void Initialize(bool isTrackingEnabled) override {
        AbstractInitializable::Initialize(isTrackingEnabled);
        // Written before the answer below, so the start line precedes whatever the answer sets
        // off. The suffix appears only when tracking is on.
        journal.push_back("start " + ServiceName() + (isTrackingEnabled ? " tracking" : ""));
        // Answers inside the call, so with the default status the back-end has finished before the
        // next one is started.
        if (configs[N].status != InitializationStatus::None) Report(configs[N].status);
    }
    // Lets a test give the answer from outside, for a back-end whose configured status is None.
    void Report(InitializationStatus status) { InvokeOnServiceInitialized(status); }
    // Records the event twice: in the journal as name, event and JSON, for example "Zeptrix:
    // app_fg {...}", and through AnalyticsEventLog, which the test of tracing and logging reads
    // back.
    void SendEvent(const std::string& eventName, const PropertyMap* properties) override {
        journal.push_back(ServiceName() + ": " + eventName + " " + JsonWriter::Write(properties));
        AnalyticsEventLog::Write(_logger.get(), ServiceName(), eventName, properties);
    }

private:
    std::shared_ptr<ILogger> _logger;
};

// Receivers that turn what reaches them into events of their back-end.
class GameReceiver : public IAnalyticsGame {
public:
    explicit GameReceiver(std::shared_ptr<IAnalytics> a) : _a(std::move(a)) {}
    // The caller's extra properties are left out, so the expected lines hold just these two. The
    // JSON keeps the order in which they are listed here, and the expected strings depend on it.
    void NotifyLevelStart(int level, const std::string& id, const PropertyMap*) override {
        PropertyMap p{{"level_number", level}, {"level_id", id}};
        _a->SendEvent("game_start_level", &p);
    }
    void NotifyLevelContinue(int, const std::string&, const PropertyMap*) override {}
    // The flag picks the event name: true gives game_complete_level, false gives game_fail_level.
    // The level id is dropped.
    void NotifyLevelCompleted(int level, const std::string&, bool completed, const PropertyMap*) override {
        PropertyMap p{{"level_number", level}};
        _a->SendEvent(completed ? "game_complete_level" : "game_fail_level", &p);
    }
    void SendScreenShow(const std::string&, std::optional<int>, const PropertyMap*) override {}
    void SendScreenAction(const std::string&, const std::string&, std::optional<int>,
                          const PropertyMap*) override {}

private:
    std::shared_ptr<IAnalytics> _a;
};
using UserReceiver = AbstractUserAnalytics;
// The kit's own do-nothing ad receiver and mediation receiver.
using AdsReceiver = AbstractAnalyticsAds;
using MediationReceiver = AbstractAnalyticsAdMediations;
// A source that a test fires by hand through its public event. Its name differs from the
// "_service" value the test sends, so the test can tell which of the two reaches the back-end.
class ConversionSource : public IConversionSource {
public:
    Engine::Event<IConversionSource*, const PropertyMap&>& OnConversionDataReceived() override {
        return received;
    }
    std::string ServiceName() const override { return "AppsFlyer"; }
    Engine::Event<IConversionSource*, const PropertyMap&> received;
};
// Does nothing with a heartbeat; it exists to be counted among the heartbeat service's listeners.
class HeartbeatListener : public IAnalyticsHeartbeats {
public:
    void SendHeartbeat(const IHeartbeatData&) override {}
};

// Back-end number, then ad type, to the receiver made for it. An entry appears when the back-end's
// ad step runs, so a missing number means that step was not reached.
std::map<int, std::map<AdType, std::shared_ptr<IAnalyticsAds>>> adReceivers;

// Adds the recording receivers for back-end N. The using declaration brings back the base's
// overload that takes a receiver and a type, which the override of the same name below would
// otherwise hide.
template <int N>
class BackendInstaller : public AbstractAnalyticsInstaller<BackendSettings<N>, Backend<N>> {
    using Base = AbstractAnalyticsInstaller<BackendSettings<N>, Backend<N>>;

protected:
    using Base::InstallAnalyticsAds;
    bool IsEnabled() override { return configs[N].enabled; }
    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        ads.AddAnalyticsAdMediations(std::make_shared<MediationReceiver>(this->Service()));
        // One receiver per type, so a test can tell from the pointer which registration put it in
        // a list.
        for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
            auto receiver = std::make_shared<AdsReceiver>();
            adReceivers[N][type] = receiver;
            // The direct call ignores which ad types are supported, while the base's overload
            // leaves unsupported ones out. The switch case without interstitials shows the
            // difference: back-end 1 ends with "4 1", back-end 2 with "4 2 1".
            if (configs[N].directAds)
                ads.AddAnalyticsAds(receiver, type);
            else
                InstallAnalyticsAds(receiver, type);
        }
    }
    // One game receiver and one heartbeat listener per back-end, so the number of listeners equals
    // the number of back-ends that joined.
    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(std::make_shared<GameReceiver>(this->Service()));
        game.AddAnalyticsHeartbeat(std::make_shared<HeartbeatListener>());
    }
    // The user receiver turns the device record into application_start; the conversion receiver
    // turns a source's data into conversion_info.
    void InstallAnalyticsUser(IAnalyticsUserService& user) override {
        user.AddAnalyticsUser(std::make_shared<UserReceiver>(this->Service()));
        user.AddAnalyticsConversion(std::make_shared<AbstractAnalyticsConversion>(this->Service()));
    }
};

// Gives each test a fresh kit with analytics and ads switched on. Tests change settings or configs
// before RunHooks, because the installers and back-ends read them from then on.
class AnalyticsModuleTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The locator is reached through statics, so bindings from an earlier test would still be
        // there. TearDown resets them again for whatever runs next.
        Orvant::ResetStatics();
        configs.clear();
        journal.clear();
        adReceivers.clear();
        settings = std::make_shared<Settings>();
        settings->LoggingSettings().SetReleaseBuildLogLevel(LogLevel::Info);
        auto& core = settings->CoreSettings();
        core.SetIsPrivacyPolicyEnabled(false);
        core.SetUseInAppWebPresenter(false);
        // One service switched on is enough for the module to be needed. Which test back-ends take
        // part is decided by configs, not by this switch.
        settings->AnalyticsSettings().SetIsZeptrixEnabled(true);
        // Differs from the default of 30, so a test can tell the configured interval from the
        // fallback.
        settings->AnalyticsSettings().SetHeartbeatsInterval(12.0f);
        // One ad network switched on is enough for the ads service to be bound.
        settings->AdvertisingSettings().SetIsAppLovinEnabled(true);
        Settings::SetInstance(settings);
        // Collects warnings and anything more severe, so a test can require that nothing went
        // wrong or that exactly one problem was reported.
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) problems.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        Engine::Log::RemoveSink(_sink);
        Orvant::ResetStatics();
        EngineTest::TearDown();
    }
    // What the hooks do: the module's before the first scene, then each back-end's.
    template <int... N>
    void RunHooks() {
        // The module comes first, then all settings records, then the installers. Both folds go
        // left to right, so the order of the template arguments is the binding order that decides
        // between equal priorities.
        AnalyticsModuleConfiguration::Configure();
        auto& l = Orvant::ServiceLocator();
        (l.Bind<BackendSettings<N>>().FromInstance(std::make_shared<BackendSettings<N>>()), ...);
        (l.AddInstaller(std::make_shared<BackendInstaller<N>>()), ...);
    }
    // Creating the component is what sets the kit going; the caller still has to step frames. The
    // hooks must have run by then.
    Orvant& StartKit() {
        auto& facade = Engine::GameObject::Create("Orvant")->AddComponent<Orvant>();
        return facade;
    }
    // Null when the module was not installed, which the switch cases use as a result.
    static std::shared_ptr<IAnalyticsManager> Manager() {
        return Orvant::ServiceLocator().Resolve<IAnalyticsManager>();
    }

    std::shared_ptr<Settings> settings;
    std::vector<std::string> problems;

private:
    int _sink = 0;
};
}  // namespace

TEST_F(AnalyticsModuleTest, BackEndsStartByPriorityAndOnlyThoseThatSucceedGetReceivers) {
    // The priorities give 4 (INT_MIN), 3 (-1) and 1 (0), then 2, 5 and 6, which share INT_MAX and
    // so keep their binding order.
    configs[1] = {"Zeptrix", 0};
    configs[2] = {"Firebase", INT_MAX, InitializationStatus::None};  // answers later
    configs[2].directAds = true;
    configs[3] = {"AppsFlyer", -1};
    configs[4] = {"AppMetrica", INT_MIN};
    configs[5] = {"GameAnalytics", INT_MAX};
    configs[6] = {"Facebook", INT_MAX, InitializationStatus::Failed};
    RunHooks<1, 2, 3, 4, 5, 6>();
    auto& facade = StartKit();
    StepFrames(3);

    // Ascending priority, ties in binding order; no tracking-consent service, so tracking is off.
    EXPECT_EQ(journal, (std::vector<std::string>{"start AppMetrica", "start AppsFlyer", "start Zeptrix",
                                                 "start Firebase", "start GameAnalytics", "start Facebook"}));
    ASSERT_NE(Manager(), nullptr);
    // Back-end 2 has not answered yet, and one open answer holds back both the manager and the
    // kit.
    EXPECT_FALSE(Manager()->IsInitialized());
    EXPECT_FALSE(Orvant::IsInitialized());

    // A report before a back-end has joined does not reach it; the failed one never joins.
    journal.clear();
    CommonEvents::NotifyLevelStart(3, "3");
    const std::string start = R"( game_start_level {"level_number":3,"level_id":"3"})";
    // Four lines for six back-ends: 2 is still waiting and 6 has failed. The lines follow the
    // order in which the receivers joined.
    EXPECT_EQ(journal, (std::vector<std::string>{"AppMetrica:" + start, "AppsFlyer:" + start,
                                                 "Zeptrix:" + start, "GameAnalytics:" + start}));

    // The last answer: the device record goes out, then the manager is initialised and heartbeats start.
    journal.clear();
    // The effects checked next happen inside this call; no frame is stepped in between.
    Backend<2>::last->Report(InitializationStatus::Success);
    EXPECT_TRUE(Manager()->IsInitialized());
    std::vector<std::string> started;
    // Cuts each line just before the manufacturer, so the rest of the device record does not
    // matter here.
    for (auto& line : journal) started.push_back(line.substr(0, line.find(R"(,"manufacturer")")));
    // Back-end 2 joined last and so comes last. That it appears at all shows its receivers are
    // added before the manager sends the record.
    EXPECT_EQ(started, (std::vector<std::string>{R"(AppMetrica: application_start {"brand":"google")",
                                                 R"(AppsFlyer: application_start {"brand":"google")",
                                                 R"(Zeptrix: application_start {"brand":"google")",
                                                 R"(GameAnalytics: application_start {"brand":"google")",
                                                 R"(Firebase: application_start {"brand":"google")"}));
    auto heartbeats =
        std::dynamic_pointer_cast<HeartbeatService>(Orvant::ServiceLocator().Resolve<IHeartbeatService>());
    ASSERT_NE(heartbeats, nullptr);
    EXPECT_TRUE(heartbeats->IsCollectingEnabled());
    // One listener from each of the five back-ends that succeeded.
    EXPECT_EQ(heartbeats->Listeners().size(), 5u);
    // The manager is ready already, but the module's routine looks at it once a frame, so the kit
    // needs further frames to follow.
    EXPECT_TRUE(Driver().StepUntil([] { return Orvant::IsInitialized(); }, 5));

    // Game, user, mediation and ad receivers of every back-end that started, none of the failed one.
    journal.clear();
    CommonEvents::NotifyLevelCompleted(3, "3", false);
    Manager()->AnalyticsAdsService()->SendMediationInit("AppLovin", "12.1");
    std::vector<std::string> senders;
    // Keeps the text before the colon and the text from the first space on, so "AppMetrica:
    // game_fail_level {...}" becomes "AppMetrica game_fail_level {...}".
    for (auto& line : journal)
        senders.push_back(line.substr(0, line.find(':')) + line.substr(line.find(' ')));
    EXPECT_EQ(senders, (std::vector<std::string>{
                           R"(AppMetrica game_fail_level {"level_number":3})",
                           R"(AppsFlyer game_fail_level {"level_number":3})",
                           R"(Zeptrix game_fail_level {"level_number":3})",
                           R"(GameAnalytics game_fail_level {"level_number":3})",
                           R"(Firebase game_fail_level {"level_number":3})",
                           R"(AppMetrica med_sdk_init {"med":"AppLovin","ver":"12.1"})",
                           R"(AppsFlyer med_sdk_init {"med":"AppLovin","ver":"12.1"})",
                           R"(Zeptrix med_sdk_init {"med":"AppLovin","ver":"12.1"})",
                           R"(GameAnalytics med_sdk_init {"med":"AppLovin","ver":"12.1"})",
                           R"(Firebase med_sdk_init {"med":"AppLovin","ver":"12.1"})",
                       }));
    auto ads = std::dynamic_pointer_cast<AnalyticsAdsService>(Manager()->AnalyticsAdsService());
    ASSERT_NE(ads, nullptr);
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
        std::vector<std::shared_ptr<IAnalyticsAds>> expected;
        // The order of joining: 4, 3, 1 and 5 answered during the start, and 2 joined with its
        // late answer. Comparing pointers also proves that no receiver sits under the wrong type.
        for (int n : {4, 3, 1, 5, 2}) expected.push_back(adReceivers[n][type]);
        EXPECT_EQ(ads->AnalyticsAds(type), expected) << int(type);
    }
    // The failed back-end's ad step did not run, so no receiver was even created for it.
    EXPECT_EQ(adReceivers.count(6), 0u);

    // The started back-ends by type; the failure is logged once.
    EXPECT_EQ(Manager()->GetService<Backend<2>>().get(), Backend<2>::last);
    EXPECT_EQ(Manager()->GetService<Backend<6>>(), nullptr);
    // Back-end 6 accounts for the one entry; the late answer of back-end 2 is not reported as a
    // problem.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("initialized with status Failed"), std::string::npos) << problems[0];

    // The module's object lives under the kit object; each back-end's start-up is timed.
    auto settingsOfModule = Orvant::ServiceLocator().Resolve<IAnalyticsManagerSettings>();
    ASSERT_NE(settingsOfModule->ParentObject(), nullptr);
    EXPECT_EQ(settingsOfModule->ParentObject()->Name(), "AnalyticsManager");
    EXPECT_EQ(settingsOfModule->ParentObject()->GetTransform().Parent(),
              &facade.GetGameObject().GetTransform());
    EXPECT_FLOAT_EQ(settingsOfModule->HeartbeatsInterval(), 12.0f);
    std::vector<std::string> units;
    for (auto& line : Driver().TraceOf("startup"))
        if (line["event"] == "unit" && line["module"] == "AnalyticsModule") units.push_back(line["name"]);
    // These follow the order of the answers, not of the starts: 6 failed at once and comes before
    // 2, which answered last. A failed start-up is timed too.
    EXPECT_EQ(units, (std::vector<std::string>{"AppMetrica", "AppsFlyer", "Zeptrix", "GameAnalytics",
                                               "Facebook", "Firebase"}));
    EXPECT_TRUE(Orvant::ModulesInitializer()->IsModuleInitialized(ModuleType::Analytics));
}

TEST_F(AnalyticsModuleTest, EverySentEventIsTracedAndLogged) {
    configs[1] = {"Zeptrix", 0};
    RunHooks<1>();
    StartKit();
    ASSERT_TRUE(Driver().StepUntil([] { return Orvant::IsInitialized(); }, 5));
    // A fraction and a nested map, to show that both keep their shape in the trace and the log.
    // 0.25 is exact as a float, so it prints without stray digits.
    PropertyMap extra{{"bl", 0.25f}, {"vc", PropertyMap{{"coins", 3}}}};
    Backend<1>::last->SendEvent("heartbeat", &extra);
    // Conversion data reaches the conversion receivers; the source's name stays under "_service".
    auto source = std::make_shared<ConversionSource>();
    // Registered twice on purpose. A second subscription would send conversion_info twice, and the
    // count of traced lines below would be five instead of four.
    Manager()->AnalyticsUserService()->RegisterConversionSource(source);
    Manager()->AnalyticsUserService()->RegisterConversionSource(source);
    // The source sends "_service" as "x", but the back-end must receive the source's own
    // ServiceName in its place.
    source->received.Invoke(source.get(), PropertyMap{{"_service", "x"}, {"af_status", "Organic"}});
    EXPECT_EQ(journal.back(), R"(Zeptrix: conversion_info {"_service":"AppsFlyer","af_status":"Organic"})");

    // The time in the background, from the later of two backgrounds; nothing without one.
    AbstractUserAnalytics user(Manager()->GetService<Backend<1>>());
    // The size is compared because a foreground without an earlier background must add no line.
    size_t before = journal.size();
    user.SendAppForeground();
    EXPECT_EQ(journal.size(), before);
    user.SendAppBackground();
    // If the first background counted, the result would be 50 + 3.456, or 53.46. The expected 3.46
    // is the second span alone, rounded to two decimals.
    Driver().Clock().Advance(50.0);
    user.SendAppBackground();
    Driver().Clock().Advance(3.456);
    user.SendAppForeground();
    EXPECT_EQ(journal.back(), R"(Zeptrix: app_fg {"time_in_bg":3.46})");

    auto lines = Driver().TraceOf("analytics");
    // The four are application_start, heartbeat, conversion_info and app_fg. The two calls to
    // SendAppBackground therefore sent no event.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["service"], "Zeptrix");
    EXPECT_EQ(lines[0]["name"], "application_start");
    EXPECT_EQ(lines[0]["params"]["model"], "Google Pixel 7");
    EXPECT_EQ(lines[1]["params"].dump(), R"({"bl":0.25,"vc":{"coins":3}})");
    std::vector<std::string> kit;
    for (auto& line : Driver().TraceOf("kit")) kit.push_back(line["text"]);
    // The log is searched instead of indexed, since the kit writes other lines of its own there.
    EXPECT_NE(
        std::find(kit.begin(), kit.end(), R"(Orvant:I: Zeptrix: heartbeat: {"bl":0.25,"vc":{"coins":3}})"),
        kit.end());
}

TEST_F(AnalyticsModuleTest, ReportsBeforeTheModuleHasItsSetUpUseDefaults) {
    SettingsReader reader("test");
    // Turned on so that the later false can come only from the missing set-up, not from the
    // setting itself.
    settings->AnalyticsSettings().Read({{"_useLegacyEventSystem", true}}, reader);
    configs[1] = {"Zeptrix", 0};

    // Before anything is installed: nothing to call, no error.
    CommonEvents::NotifyLevelCompleted(1, "", true);
    // With nothing bound the accessor gives null, and the call above has to cope with that.
    EXPECT_EQ(CommonEvents::AnalyticsGameService(), nullptr);

    // Installed, but the module's start-up has not bound its set-up yet.
    RunHooks<1>();
    // Runs the installers without starting the kit: the services are bound, but no back-end has
    // started and IAnalyticsManagerSettings is still unbound.
    Orvant::ServiceLocator().ProcessInstallers();
    CommonEvents::NotifyLevelStart(2, "2");
    auto game = CommonEvents::AnalyticsGameService();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->IsLegacyEventSystemEnabled());
    auto heartbeats = std::dynamic_pointer_cast<HeartbeatService>(game->HeartbeatService());
    ASSERT_NE(heartbeats, nullptr);
    // The fallback interval, although the settings already say 12; the value travels through the
    // set-up object that is not bound yet.
    EXPECT_FLOAT_EQ(heartbeats->HeartbeatsInterval(), 30.0f);
    EXPECT_EQ(heartbeats->ParentObject(), nullptr);
    // No back-end has joined, so the level start reached no receiver and is not kept for later.
    EXPECT_TRUE(journal.empty());

    // Once the module has started, the same services read its set-up.
    StartKit();
    ASSERT_TRUE(Driver().StepUntil([] { return Orvant::IsInitialized(); }, 5));
    // game and heartbeats are the objects fetched before the start. A service that held on to its
    // first, empty lookup would still report the defaults here.
    EXPECT_TRUE(game->IsLegacyEventSystemEnabled());
    EXPECT_FLOAT_EQ(heartbeats->HeartbeatsInterval(), 12.0f);
    ASSERT_NE(heartbeats->ParentObject(), nullptr);
    // Drops the start and device record lines, so what follows is the new event alone.
    journal.clear();
    CommonEvents::NotifyLevelStart(3, "3");
    EXPECT_EQ(journal,
              std::vector<std::string>{R"(Zeptrix: game_start_level {"level_number":3,"level_id":"3"})"});
    // Reporting early is allowed, so it must not have logged a warning either.
    EXPECT_TRUE(problems.empty());
}

// What is bound, which back-ends start and which ad receivers join, by the switches.
struct SwitchCase {
    // Shown when a case fails; the generated test name holds just the index.
    const char* what;
    // Runs after back-ends 1 and 2 are configured and before the hooks, so it may change both the
    // settings and configs.
    std::function<void(Settings&)> tweak;
    // The whole summary line that the test builds, compared as one string.
    std::string expected;
};

// GoogleTest finds this overload by the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.what;
}

class AnalyticsSwitchesTest : public AnalyticsModuleTest, public ::testing::WithParamInterface<SwitchCase> {};

// Runs the kit to the end under one set of switches and boils the result down to one line: what is
// bound, what the journal holds, and which ad types each back-end's receivers were registered for.
TEST_P(AnalyticsSwitchesTest, DecideWhatIsBoundAndWhichReceiversJoin) {
    configs[1] = {"Zeptrix", 0};
    configs[2] = {"Firebase", INT_MAX};
    configs[2].directAds = true;
    GetParam().tweak(*settings);
    // An empty name is the case's signal to leave out the settings record of back-end 2. The name
    // is put back so that the back-end would show up in the journal if it were started after all.
    bool withoutSecondRecord = configs[2].name.empty();
    if (withoutSecondRecord) configs[2].name = "Firebase";
    // Here back-end 2 gets its installer but no BackendSettings, and the installer must then leave
    // it unbound.
    if (withoutSecondRecord)
        RunHooks<1>(), Orvant::ServiceLocator().AddInstaller(std::make_shared<BackendInstaller<2>>());
    else
        RunHooks<1, 2>();
    StartKit();
    // The kit has to finish even when the analytics module is not installed, as two of the cases
    // require.
    ASSERT_TRUE(Driver().StepUntil([] { return Orvant::IsInitialized(); }, 5));
    CommonEvents::NotifyLevelStart(1, "a");

    auto& l = Orvant::ServiceLocator();
    std::string summary = fmt::format(
        "manager={} ads={} module={} |", Manager() != nullptr, l.Resolve<IAnalyticsAdsService>() != nullptr,
        Orvant::ModulesInitializer()->IsModuleInitialized(ModuleType::Analytics));
    // Cuts at the second space, which drops the JSON: "Zeptrix: application_start {...}" becomes
    // "Zeptrix: application_start". A plain start line has one space and stays whole.
    for (auto& line : journal) summary += " " + line.substr(0, line.find(' ', line.find(' ') + 1));
    auto ads = std::dynamic_pointer_cast<AnalyticsAdsService>(l.Resolve<IAnalyticsAdsService>());
    // With no ads service the pointer above is null, but adReceivers is then empty too, so the
    // loop body does not run.
    for (auto& [n, byType] : adReceivers) {
        summary += fmt::format(" | {}:", n);
        for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
            auto& registered = ads->AnalyticsAds(type);
            // Prints the type's number if this very receiver is in the list. Banner is 4,
            // interstitial 2 and rewarded video 1, so a full set reads "4 2 1".
            if (std::find(registered.begin(), registered.end(), byType[type]) != registered.end())
                summary += fmt::format(" {}", int(type));
        }
    }
    EXPECT_EQ(summary, GetParam().expected);
    EXPECT_TRUE(problems.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsSwitchesTest,
    ::testing::Values(
        SwitchCase{
            "everything on", [](Settings&) {},
            "manager=true ads=true module=true | start Zeptrix start Firebase Zeptrix: application_start "
            "Firebase: application_start Zeptrix: game_start_level Firebase: game_start_level | 1: 4 2 1 | "
            "2: 4 2 1"},
        SwitchCase{"analytics off in the core settings",
                   [](Settings& s) { s.CoreSettings().SetIsAnalyticsEnabled(false); },
                   "manager=false ads=false module=false |"},
        SwitchCase{"every analytics service off",
                   [](Settings& s) { s.AnalyticsSettings().SetIsZeptrixEnabled(false); },
                   "manager=false ads=false module=false |"},
        SwitchCase{
            "ads off: no ads service, no ad receivers",
            [](Settings& s) { s.AdvertisingSettings().SetIsAppLovinEnabled(false); },
            "manager=true ads=false module=true | start Zeptrix start Firebase Zeptrix: application_start "
            "Firebase: application_start Zeptrix: game_start_level Firebase: game_start_level"},
        SwitchCase{
            "interstitials not supported: only the direct registration keeps them",
            [](Settings& s) {
                // The types are bit flags, so banner (4) and rewarded video (1) are joined with a
                // bitwise or, leaving out interstitial (2).
                s.AdvertisingSettings().SetSupportedAdModules(AdType::Banner | AdType::RewardedVideo);
            },
            "manager=true ads=true module=true | start Zeptrix start Firebase Zeptrix: application_start "
            "Firebase: application_start Zeptrix: game_start_level Firebase: game_start_level | 1: 4 1 | "
            "2: 4 2 1"},
        SwitchCase{"a back-end switched off is not bound", [](Settings&) { configs[2].enabled = false; },
                   "manager=true ads=true module=true | start Zeptrix Zeptrix: application_start Zeptrix: "
                   "game_start_level | 1: 4 2 1"},
        SwitchCase{"a back-end without its settings record is not bound",
                   [](Settings&) { configs[2].name = ""; },
                   "manager=true ads=true module=true | start Zeptrix Zeptrix: application_start Zeptrix: "
                   "game_start_level | 1: 4 2 1"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return "Case" + std::to_string(info.index); });
