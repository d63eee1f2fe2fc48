// The six analytics back-ends over the SDK stand-ins, started the way the kit
// starts them: what each one sends of a fixed sequence of kit events, what it
// hands its SDK, a failing SDK that does not hold up the kit's start-up, and
// the conversion data of AppsFlyer with its hash.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/NativeZeptrixPlugin.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TempDirectory.h"
#include "engine/vendor/AnalyticsSdks.h"
#include "engine/vendor/AppsFlyer.h"
#include "engine/vendor/FacebookSdk.h"
#include "kit/ads/IAdActionParams.h"
#include "kit/analytics/AnalyticsAdsService.h"
#include "kit/analytics/AnalyticsModuleConfiguration.h"
#include "kit/analytics/AppMetricaInstaller.h"
#include "kit/analytics/AppsFlyerInstaller.h"
#include "kit/analytics/CommonEvents.h"
#include "kit/analytics/FacebookInstaller.h"
#include "kit/analytics/FirebaseInstaller.h"
#include "kit/analytics/GameAnalyticsInstaller.h"
#include "kit/analytics/IAnalyticsManager.h"
#include "kit/analytics/IAnalyticsManagerSettings.h"
#include "kit/analytics/RecordingAnalytics.h"
#include "kit/analytics/Zeptrix.h"
#include "kit/analytics/ZeptrixInstaller.h"
#include "kit/analytics/ZeptrixUser.h"
#include "kit/consent/ICmpInfo.h"
#include "kit/core/Orvant.h"
#include "kit/core/OrvantInitInfo.h"
#include "kit/core/SettingsReader.h"

using namespace OrvantSDK;
using Engine::Vendor::AnalyticsSdks;

namespace {
// One ad event's record.
class Params : public IAdActionParams {
public:
    // The defaults turn up in the expected texts below: "AppLovin" as the platform and 0.0012 as
    // the revenue.
    Params(OrvantSDK::AdType type, std::string mediation = "AppLovin", double revenue = 0.0012)
        : _type(type), _mediation(std::move(mediation)), _revenue(revenue) {}
    const std::string& MediationName() const override { return _mediation; }
    OrvantSDK::AdType AdType() const override { return _type; }
    AdActionResultType ActionResultType() const override { return AdActionResultType::Success; }
    int32_t ErrorCode() const override { return 0; }
    const std::string& ErrorMessage() const override { return _empty; }
    const std::string& AdNetworkName() const override { return _network; }
    const std::string& AdFormatName() const override { return _format; }
    const std::string& CountryCode() const override { return _empty; }
    double Revenue() const override { return _revenue; }
    const std::string& Placement() const override { return _empty; }
    // Appears as "ad_unit_name" in Firebase's impression events. A type other than RewardedVideo
    // gives "interstitial"; these tests send just the two.
    std::string AdTypeName() const override {
        return _type == AdType::RewardedVideo ? "video" : "interstitial";
    }
    const AdImpressionParameters& GetImpressionParameters() const override { return _impression; }

private:
    OrvantSDK::AdType _type;
    std::string _mediation;
    double _revenue;
    // The network name is expected back as "ad_network" in the counted events and as "ad_source"
    // in Firebase's.
    std::string _empty, _network = "Facebook", _format = "REWARDED";
    AdImpressionParameters _impression = AdImpressionParameters::object();
};

class AnalyticsBackendsTest : public Engine::Testing::EngineTest {
protected:
    // Resets the static state of the bridge, Zeptrix, the kit and Firebase before anything is
    // configured, because it outlives a single test in the same process. A test then changes the
    // settings or the profile if it needs to and calls StartKit.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetPersistentDataPath(_data.Path());
        Engine::AndroidBridge::Reset();
        ZeptrixSDK::Zeptrix::ResetInstances();
        Orvant::ResetStatics();
        FirebaseAnalyticsService::ResetStatics();
        // Has to be done for each test: one of the failure cases unregisters the GameAnalytics
        // template.
        AnalyticsSdks::RegisterTemplates();
        settings = std::make_shared<Settings>();
        // Firebase turns this Info into its own Debug level, which the start-up test expects.
        settings->LoggingSettings().SetReleaseBuildLogLevel(LogLevel::Info);
        auto& core = settings->CoreSettings();
        core.SetIsPrivacyPolicyEnabled(false);
        core.SetUseInAppWebPresenter(false);
        auto& a = settings->AnalyticsSettings();
        a.SetIsZeptrixEnabled(true);
        a.SetIsFirebaseEnabled(true);
        a.SetIsAppsFlyerEnabled(true);
        a.SetIsAppMetricaEnabled(true);
        a.SetIsGameAnalyticsEnabled(true);
        a.SetIsFacebookEnabled(true);
        settings->AdvertisingSettings().SetIsAppLovinEnabled(true);
        SettingsReader reader("test");
        // The three keys set here end in "-key" on purpose: the start-up test searches the trace
        // for that ending to show that no key is written there. A new key should keep the ending
        // to be covered.
        settings->ZeptrixSettings().Read({{"_androidApiKey", "zeptrix-key"}}, reader);
        settings->AppsFlyerSettings().Read({{"_appsFlyerAndroidDevKey", "af-key"}, {"_iosAppId", "id42"}},
                                           reader);
        settings->AppMetricaSettings().Read({{"_appMetricaApiKey", "metrica-key"}}, reader);
        Settings::SetInstance(settings);
        // Only prepared here and handed to the SDKs in StartKit, so that a failure case can still
        // change it in between.
        profile.appsFlyerId = "1700000000000-1234567890123456789";
        // The "idfa" entry is there to be removed: the conversion event expected below has no
        // trace of it, but does hold an "is_first_launch" that is not set here.
        profile.conversionData = {
            {"af_status", "Organic"}, {"idfa", "00-11"}, {"AF_message", "organic install"}};
        // Collects what is logged at Error level or above, copying the text because the view may
        // not outlive the call. Tests compare the whole list, so an unexpected error fails them
        // too.
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink captured this fixture, so it has to go before the fixture does.
        Engine::Log::RemoveSink(_sink);
        Orvant::ResetStatics();
        FirebaseAnalyticsService::ResetStatics();
        ZeptrixSDK::Zeptrix::ResetInstances();
        Engine::AndroidBridge::Reset();
        EngineTest::TearDown();
    }
    // The hooks, as the host runs them, then the kit object; true once the kit has started.
    bool StartKit() {
        // Comes before the hooks, as AppsFlyer is already initialised while its installer runs.
        AnalyticsSdks::SetProfile(profile);
        // Each back-end's hook only adds its installer to the locator. The kit itself starts when
        // the Orvant component is created below, so the hooks have to come first.
        AnalyticsModuleConfiguration::Configure();
        ZeptrixConfiguration::Configure();
        FirebaseAnalyticsConfiguration::Configure();
        AppsFlyerAnalyticsConfiguration::Configure();
        AppMetricaAnalyticsConfiguration::Configure();
        GameAnalyticsConfiguration::Configure();
        FacebookAnalyticsConfiguration::Configure();
        Engine::GameObject::Create("Orvant")->AddComponent<Orvant>();
        // The kit needs several frames to start, for instance because Firebase's dependency check
        // answers one frame later. The limit makes a start-up that hangs return false instead of
        // blocking the test.
        return Driver().StepUntil([] { return Orvant::IsInitialized(); }, 20);
    }
    static std::shared_ptr<IAnalyticsManager> Manager() {
        return Orvant::ServiceLocator().Resolve<IAnalyticsManager>();
    }
    // What each back-end handed its client since `from` (trace lines of kind "analytics"), by service.
    std::map<std::string, std::string> SentByService(size_t from = 0) {
        std::map<std::string, std::string> out;
        auto lines = Driver().TraceOf("analytics");
        // A test passes the trace's size at an earlier moment as the start, so that it sees just
        // the lines added after it.
        for (size_t i = from; i < lines.size(); ++i) {
            // An entry is created by the first line of a service. One that sent nothing is
            // therefore missing from the map, which the tests rely on when they compare whole maps
            // or count a service's entries.
            auto& text = out[lines[i]["service"].get<std::string>()];
            text += (text.empty() ? "" : " ") + lines[i]["name"].get<std::string>();
            // The parameters follow the name without a space, as in
            // game_start_level{"level_number":5,...}; an event without parameters is just its
            // name, like af_level_achieved5.
            if (!lines[i]["params"].empty()) text += lines[i]["params"].dump();
        }
        return out;
    }
    // Renders each recorded call as its name and arguments separated by spaces. Given a call name
    // it keeps that call alone; without one the SDK's calls come in the order made, which is what
    // the start-up checks compare.
    static std::vector<std::string> SdkCalls(const char* sdk, const char* name = "") {
        std::vector<std::string> out;
        for (auto& c : AnalyticsSdks::Calls(sdk, name)) {
            std::string text = c.name;
            for (auto& a : c.args) text += " " + a;
            out.push_back(text);
        }
        return out;
    }

    std::shared_ptr<Settings> settings;
    Engine::Vendor::AnalyticsSdkProfile profile;
    std::vector<std::string> errors;

private:
    Engine::Testing::TempDirectory _data;
    int _sink = 0;
};
}  // namespace

// Sends one fixed sequence of level, screen and ad events through the started kit and compares
// what each back-end made of it. Zeptrix gets the widest share, AppMetrica lacks the screen and
// conversion events, and AppsFlyer and Firebase get a level milestone and the impression. Facebook
// and GameAnalytics are enabled too but send nothing.
TEST_F(AnalyticsBackendsTest, EachBackEndSendsItsShareOfTheKitsEvents) {
    ASSERT_TRUE(StartKit());
    // Events sent during start-up are left out of the main comparison; application_start is
    // checked separately further down.
    size_t startUp = Driver().TraceOf("analytics").size();
    // The conversion data arrives later, once.
    StepSeconds(2.0f);
    // Level 5 is started and completed, level 6 is failed. The milestone af_level_achieved5 comes
    // from the completion, and the failed level produces none.
    CommonEvents::NotifyLevelStart(5, "Level_05");
    CommonEvents::NotifyLevelCompleted(5, "Level_05", true);
    CommonEvents::NotifyLevelCompleted(6, "Level_06", false);
    CommonEvents::SendScreenShow("store", std::nullopt);
    auto ads = Manager()->AnalyticsAdsService();
    ads->SendMediationInit("AppLovin", "12.6.1");
    Params inter(AdType::Interstitial);
    ads->SendAdRequested(inter);
    ads->SendAdLoaded(inter);
    ads->SendAdShow(inter);
    ads->SendAdImpressionReceived(inter);
    ads->SendAdFullyWatched(inter);
    ads->SendAdClosed(inter);

    auto sent = SentByService(startUp);
    // The part that Zeptrix and AppMetrica have in common. Adjacent literals are joined by the
    // compiler, so the space before each closing delimiter is the separator that SentByService
    // inserts.
    const std::string every = R"(game_start_level{"level_number":5,"level_id":"Level_05"} )"
                              R"(game_complete_level{"level_number":5,"level_id":"Level_05"} )"
                              R"(game_fail_level{"level_number":6,"level_id":"Level_06"})";
    // The counting receivers number the ads; an interstitial's full view is counted, not sent.
    const std::string counted =
        R"(med_sdk_init{"med":"AppLovin","ver":"12.6.1"} ad_inter_request{"med":"AppLovin","num":1,"retry":0} )"
        R"(ad_inter_response{"med":"AppLovin","num":1,"retry":0,"ad_network":"Facebook"} )"
        R"(ad_inter_show{"med":"AppLovin","num":1,"placement":""} ad_inter_ilrd{"med":"AppLovin","num":1} )"
        R"(ad_inter_close{"med":"AppLovin","num":1,"placement":""})";
    // Firebase sends these same parameters twice, under ad_impression and under
    // custom_ad_impression.
    const std::string impression = R"({"ad_platform":"AppLovin","ad_source":"Facebook",)"
                                   R"("ad_unit_name":"interstitial","ad_format":"REWARDED","currency":"USD",)"
                                   R"("value":0.0012})";
    // AppsFlyer appears under two names because revenue goes through a separate connector with its
    // own service name.
    const std::map<std::string, std::string> expected{
        {"Zeptrix", R"(conversion_info{"_service":"AppsFlyer","AF_message":"organic install",)"
                    R"("af_status":"Organic","is_first_launch":true} )" +
                        every + R"( screen_show{"screen":"store"} )" + counted},
        {"AppMetrica", every + " " + counted},
        {"AppsFlyer", "af_level_achieved5"},
        {"AppsFlyer (Revenue SDK Connector)", "Mediation: AppLovin, AdNetwork: Facebook, Revenue: 0.0012"},
        {"Firebase", "af_level_achieved5 ad_impression" + impression + " custom_ad_impression" + impression},
    };
    // Compares whole maps, so an event from a back-end that should be silent fails the test as
    // well.
    EXPECT_EQ(sent, expected);
    // Searching backwards from position 0 can match only at the start, so this asks whether
    // application_start is Zeptrix's first event.
    EXPECT_EQ(SentByService(0).at("Zeptrix").rfind("application_start", 0), 0u);
    // Only Zeptrix hears heartbeats.
    size_t before = Driver().TraceOf("analytics").size();
    // Thirty seconds without other activity yield exactly one heartbeat, and the size check shows
    // that no other back-end was sent anything meanwhile.
    StepSeconds(30.0f);
    sent = SentByService(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.begin()->first, "Zeptrix");
    EXPECT_EQ(sent.begin()->second, R"(heartbeat{"d":0.0,"tt":0.0,"tnt":30.0,"tog":0.0,"ta":30.0,"tc":0,)"
                                    R"("so":"Portrait","bl":0.8,"bs":"Discharging"})");
    EXPECT_TRUE(errors.empty()) << errors.front();

    // What reached the SDKs: AppMetrica flushes every event; AppsFlyer's connector gets the revenue.
    EXPECT_EQ(SdkCalls("AppMetrica", "SendEventsBuffer").size(), 9u);
    // Nine events are the three level events and the six counted ones: mediation start, request,
    // response, show, impression and close. Each had its own flush, so nothing is left queued.
    EXPECT_EQ(Engine::Vendor::AppMetrica::Instance().Sent().size(), 9u);
    EXPECT_TRUE(Engine::Vendor::AppMetrica::Instance().Queued().empty());
    EXPECT_EQ(SdkCalls("AppsFlyer", "sendEvent"), std::vector<std::string>{"sendEvent af_level_achieved5"});
    EXPECT_EQ(SdkCalls("FirebaseAnalytics")[0], "LogEvent af_level_achieved5");
    // The record's mediation name "AppLovin" is translated to the connector's own name for it,
    // ApplovinMax.
    EXPECT_EQ(SdkCalls("AppsFlyerAdRevenue", "logAdRevenue"),
              std::vector<std::string>{"logAdRevenue Facebook ApplovinMax 0.0012 USD"});
    // GameAnalytics subscribes to the MAX impressions itself at start-up, so one sent through the
    // ads service does not reach it.
    EXPECT_TRUE(SdkCalls("GameAnalytics", "AdImpression").empty());
}

// Compares the calls each SDK received during start-up, with arguments and order. The order
// matters as much as the content: AppsFlyer, for one, must be told the consent values before
// startSDK.
TEST_F(AnalyticsBackendsTest, EachBackEndStartsItsSdkAsThePhoneWould) {
    ASSERT_TRUE(StartKit());
    // AppsFlyer: pre-initialised at installation (no callback object yet), then started; its id is
    // Zeptrix's user id.
    EXPECT_EQ(SdkCalls("AppsFlyer"),
              (std::vector<std::string>{"setIsDebug true", "initSDK af-key id42 null",
                                        "getConversionData AppsFlyerListener",
                                        "setConsentData false false false", "startSDK"}));
    EXPECT_EQ(SdkCalls("AppsFlyerAdRevenue"), (std::vector<std::string>{"setIsDebug true", "start"}));
    auto zeptrix = Engine::NativeZeptrixPlugin::State("$default_instance");
    // The user id is the AppsFlyer id from the profile, so Zeptrix depends on AppsFlyer having
    // supplied it by the time the kit has started.
    EXPECT_EQ(zeptrix.userId, profile.appsFlyerId);
    EXPECT_EQ(zeptrix.apiKey, "zeptrix-key");
    EXPECT_EQ(zeptrix.server, "EU1");
    EXPECT_TRUE(zeptrix.initialized);
    // Firebase: the dependency check answers a frame later; Info maps to Debug.
    EXPECT_TRUE(FirebaseAnalyticsService::FirebaseDependenciesReady());
    EXPECT_EQ(SdkCalls("Firebase"),
              (std::vector<std::string>{"CheckAndFixDependenciesAsync", "DependencyStatus Available",
                                        "DefaultInstance", "SetLogLevel Debug"}));
    EXPECT_EQ(SdkCalls("AppMetrica"), (std::vector<std::string>{"Logs true", "Initialize metrica-key"}));
    EXPECT_EQ(SdkCalls("GameAnalytics"),
              (std::vector<std::string>{"SettingsInfoLogBuild true", "Initialize started",
                                        "SubscribeMaxImpressions"}));
    // Facebook without a tracking-consent service: tracking and id collection off.
    EXPECT_EQ(SdkCalls("Facebook"),
              (std::vector<std::string>{"Init", "InitComplete true", "SetDataProcessingOptions LDU 0 0",
                                        "SetAdvertiserTrackingEnabled false",
                                        "SetAdvertiserIDCollectionEnabled false", "ActivateApp activated"}));
    // The SDK objects live under the analytics object; the trace shows no key.
    auto* parent = Orvant::ServiceLocator().Resolve<IAnalyticsManagerSettings>()->ParentObject();
    // An assertion that ends the test here, because the loop below goes through the pointer.
    ASSERT_NE(parent, nullptr);
    std::vector<std::string> children;
    for (auto* child : parent->GetTransform().Children()) children.push_back(child->GetGameObject().Name());
    EXPECT_EQ(children, (std::vector<std::string>{"AppMetrica", "AppsFlyerListener", "GameAnalytics",
                                                  "HeartbeatService"}));
    // Looks for the ending that the configured keys share, in each traced SDK line.
    for (auto& line : Driver().TraceOf("sdk")) {
        std::string text = line.dump();
        EXPECT_EQ(text.find("-key"), std::string::npos) << text;
    }

    // Event values: Firebase keeps integers and doubles typed and sends the rest as invariant text;
    // AppsFlyer sends texts.
    PropertyMap p{{"l", int64_t(1) << 40}, {"d", 0.0012}, {"i", 7}, {"f", 1.5f}, {"b", true}, {"s", "x"}};
    // The map holds one value of each supported kind seen here. The long is 2 to the power of 40,
    // 1099511627776, so cutting it to 32 bits would show, and 1.5 is exact as a float.
    Manager()->GetService<FirebaseAnalyticsService>()->SendEvent("probe", &p);
    Manager()->GetService<AppsFlyerAnalyticsService>()->SendEvent("probe", &p);
    // A blank name is dropped without an error: the expected list below holds one call, and the
    // error list at the end has no entry for it.
    Manager()->GetService<AppsFlyerAnalyticsService>()->SendEvent(" ", &p);
    // Both SDKs render the values alike, with a point as decimal separator and the bool as "True".
    EXPECT_EQ(SdkCalls("FirebaseAnalytics").back(),
              "LogEvent probe l=1099511627776 d=0.0012 i=7 f=1.5 b=True s=x");
    EXPECT_EQ(SdkCalls("AppsFlyer", "sendEvent"),
              std::vector<std::string>{"sendEvent probe l=1099511627776 d=0.0012 i=7 f=1.5 b=True s=x"});
    // The two that only start their client log an error and send nothing.
    Manager()->GetService<GameAnalyticsService>()->SendEvent("probe", &p);
    Manager()->GetService<FacebookAnalyticsService>()->SendEvent("probe", &p);
    EXPECT_EQ(errors, (std::vector<std::string>{"Orvant:E: GameAnalytics event sending not supported",
                                                "Orvant:E: Facebook Analytics event sending not supported"}));
}

// Calls two receivers directly, beside the ones the installers registered, so that each call
// reaches just the receiver under test. The saved counts are set by hand, since the ads service
// that would raise them is passed by.
TEST_F(AnalyticsBackendsTest, FirebaseAndAppsFlyerSendViewMilestonesAndImpressions) {
    ASSERT_TRUE(StartKit());
    auto ads = Manager()->AnalyticsAdsService();
    FirebaseAnalyticsAds firebase(ads.get(), Manager()->GetService<FirebaseAnalyticsService>());
    AppsFlyerAnalyticsAds appsFlyer(ads.get(), Manager()->GetService<AppsFlyerAnalyticsService>());
    size_t before = Driver().TraceOf("analytics").size();
    // The saved counts already hold this view.
    for (int count = 1; count <= 26; ++count)
        for (auto [type, key] :
             {std::pair{AdType::RewardedVideo, AnalyticsAdsService::RewardedVideoWatchedCountKey},
              std::pair{AdType::Interstitial, AnalyticsAdsService::InterstitialWatchedCountKey}}) {
            // Must precede the two calls: the receivers read the count from the store and decide
            // by it whether this view is a milestone.
            Engine::PlayerPrefs::SetInt(key, count);
            firebase.SendAdFullyWatched(Params(type));
            appsFlyer.SendAdFullyWatched(Params(type));
        }
    // With counts from 1 to 26, rewarded videos report at 5, 10, 15 and 20, interstitials at 25 as
    // well. A rewarded count of 25 sends nothing.
    const std::string milestones =
        "af_ad_reward5 af_ad_interstitial5 af_ad_reward10 af_ad_interstitial10 af_ad_reward15 "
        "af_ad_interstitial15 af_ad_reward20 af_ad_interstitial20 af_ad_interstitial25";
    EXPECT_EQ(SentByService(before),
              (std::map<std::string, std::string>{{"AppsFlyer", milestones}, {"Firebase", milestones}}));

    // Moves the start past the milestones, so that the next comparison sees the impressions alone.
    before = Driver().TraceOf("analytics").size();
    firebase.SendAdImpressionReceived(Params(AdType::RewardedVideo));
    appsFlyer.SendAdImpressionReceived(Params(AdType::RewardedVideo));
    // "Editor" has no connector name of its own and is logged as CustomMediation, without an
    // error.
    appsFlyer.SendAdImpressionReceived(Params(AdType::RewardedVideo, "Editor", 0.5));
    // An unknown mediation is logged as CustomMediation too, so its revenue still goes out, but it
    // also causes the one error checked at the end.
    appsFlyer.SendAdImpressionReceived(Params(AdType::RewardedVideo, "Other", 0.5));
    const std::string impression =
        R"({"ad_platform":"AppLovin","ad_source":"Facebook","ad_unit_name":"video","ad_format":"REWARDED",)"
        R"("currency":"USD","value":0.0012})";
    EXPECT_EQ(SentByService(before),
              (std::map<std::string, std::string>{
                  {"Firebase", "ad_impression" + impression + " custom_ad_impression" + impression},
                  {"AppsFlyer (Revenue SDK Connector)",
                   "Mediation: AppLovin, AdNetwork: Facebook, Revenue: 0.0012 "
                   "Mediation: Editor, AdNetwork: Facebook, Revenue: 0.5 "
                   "Mediation: Other, AdNetwork: Facebook, Revenue: 0.5"}}));
    auto logged = SdkCalls("FirebaseAnalytics", "LogEvent");
    // Nine milestones and two impression events make eleven calls, so index 9 is the first
    // impression. The assertion guards that index.
    ASSERT_EQ(logged.size(), 11u);
    EXPECT_EQ(logged[9],
              "LogEvent ad_impression ad_platform=AppLovin ad_source=Facebook ad_unit_name=video "
              "ad_format=REWARDED currency=USD value=0.0012");
    // The second and third entries are equal: "Editor" and "Other" differ only in the error, not
    // in what the SDK receives.
    EXPECT_EQ(SdkCalls("AppsFlyerAdRevenue", "logAdRevenue"),
              (std::vector<std::string>{"logAdRevenue Facebook ApplovinMax 0.0012 USD",
                                        "logAdRevenue Facebook CustomMediation 0.5 USD",
                                        "logAdRevenue Facebook CustomMediation 0.5 USD"}));
    EXPECT_EQ(errors, std::vector<std::string>{"Orvant:E: Not supported mediation: Other."});
}

// A failing SDK: the kit's start-up ends, the back-end gets nothing, the others go on.
struct FailureCase {
    const char* what;
    // Runs between SetUp and StartKit. It may change the profile, or ignore it and alter other
    // global state, as the GameAnalytics case does with its template.
    std::function<void(Engine::Vendor::AnalyticsSdkProfile&)> tweak;
    const char* service;
    // "Firebase" with "Analytics" gives FirebaseAnalyticsService; GameAnalytics leaves it empty
    // and gives GameAnalyticsService.
    const char* classInfix;  // the service class is <service><infix>Service
    const char* error;
};

// GoogleTest finds this by the argument's type and prints the case's description instead of its
// raw bytes. It therefore has to stay in the same namespace as FailureCase.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

// Adds the parameter through WithParamInterface because the fixture already derives from the test
// class; TestWithParam would bring in that base a second time.
class AnalyticsBackendFailureTest : public AnalyticsBackendsTest,
                                    public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AnalyticsBackendFailureTest, DoesNotHoldUpTheKit) {
    // After SetUp has filled the profile and registered the templates, and before StartKit uses
    // them. Earlier the change would be overwritten, later it would have no effect.
    GetParam().tweak(profile);
    ASSERT_TRUE(StartKit());
    // Exactly two errors in this order: the reason from the back-end, then the kit's report that
    // the service ended as Failed. The start-up itself still succeeds, as asserted above.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  std::string("Orvant:E: ") + GetParam().error,
                  fmt::format("Orvant:E: Service OrvantSDK::{}{}Service initialized with status Failed",
                              GetParam().service, GetParam().classInfix)}));
    size_t before = Driver().TraceOf("analytics").size();
    // Chosen because a completed level 10 makes all four sending back-ends send something, so a
    // missing one can be told from one with nothing to say.
    CommonEvents::NotifyLevelCompleted(10, "", true);
    auto sent = SentByService(before);
    EXPECT_EQ(sent.count(GetParam().service), 0u);
    // Zeptrix, AppsFlyer, AppMetrica and Firebase send a completed level, so losing one of the
    // last two leaves three. Facebook and GameAnalytics send no events even when they work, so
    // their failure leaves four. The std::string makes this a comparison of text, not of pointers.
    EXPECT_EQ(sent.size(),
              GetParam().service == std::string("AppMetrica") || GetParam().service == std::string("Firebase")
                  ? 3u
                  : 4u);
}

// The tests are named Case0 to Case3, because GoogleTest allows no spaces in a test name and the
// descriptions contain some.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsBackendFailureTest,
    ::testing::Values(FailureCase{"Firebase dependencies missing",
                                  [](auto& p) { p.dependencyStatus = "UnavailableMissing"; }, "Firebase",
                                  "Analytics",
                                  "Could not resolve all Firebase dependencies: UnavailableMissing"},
                      FailureCase{"Facebook SDK not initialised",
                                  [](auto& p) { p.facebookInitSuccess = false; }, "Facebook", "Analytics",
                                  "Facebook SDK is not initialized"},
                      FailureCase{"AppMetrica not installed", [](auto& p) { p.appMetricaInstalled = false; },
                                  "AppMetrica", "Analytics", "AppMetrica doesn't exist"},
                      FailureCase{"GameAnalytics template missing",
                                  [](auto&) { Engine::Templates::Unregister("GameAnalytics"); },
                                  "GameAnalytics", "", "GameAnalytics doesn't exist"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return "Case" + std::to_string(info.index); });

// The expected hashes are fixed numbers because the value is saved between runs: with a changed
// algorithm or order of entries, data already reported would no longer match its saved hash and
// would be sent again.
TEST_F(AnalyticsBackendsTest, ConversionHashIsFnv1aOverTheSortedEntries) {
    struct Case {
        const char* data;
        uint32_t hash;
    };
    // With no entries nothing is mixed in, so the result is the 32-bit FNV-1a starting value,
    // 2166136261.
    for (auto& c : std::vector<Case>{
             {R"({})", 2166136261u},
             {R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})",
              2331147481u},
             // Keys that differ in case only keep one order (capitals first); numbers and bools invariant.
             {R"({"B":1,"a":2,"A":3})", 527711787u},
             {R"({"orig_cost":0,"is_paid":true,"cost":1.5,"campaign":"Ünïcode","af_status":"Non-organic",)"
              R"("IS_FIRST_LAUNCH":false,"idfa":"x","Advertising_Id":"y"})",
              1717762757u}}) {
        auto map = AppsFlyerListener::ParseConversion(c.data);
        // Stops before the result is dereferenced, as unusable text gives no map.
        ASSERT_TRUE(map) << c.data;
        EXPECT_EQ(AppsFlyerListener::ConversionHash(*map), c.hash) << c.data;
    }
}

// Feeds a lone listener, without the kit, a series of answers and records what it passes on. Data
// is reported when its hash differs from the last one saved, so repeated answers are filtered even
// after a restart.
TEST_F(AnalyticsBackendsTest, SameConversionDataIsReportedOncePerInstallation) {
    auto& listener = Engine::GameObject::Create("AppsFlyerListener")->AddComponent<AppsFlyerListener>();
    std::vector<std::string> reported;
    auto token = listener.OnConversionDataReceived().Subscribe(
        [&](IConversionSource* source, const PropertyMap& data) {
            // The source's name is recorded with the data because listeners use it to tell one
            // conversion source from another.
            reported.push_back(source->ServiceName() + " " + data.ToJson().dump());
        });
    // The first answer is reported with its first-launch flag but without "idfa". Neither of the
    // two takes part in the hash, which is why the next call counts as the same data.
    listener.OnConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":true,"idfa":"1"})");
    // Another first-launch flag or advertising id: the same data.
    listener.OnConversionDataSuccess(R"({"is_first_launch":false,"af_status":"Organic","idfa":"2"})");
    // Nothing, not an object, malformed.
    listener.OnConversionDataSuccess("  ");
    // Valid JSON but no object. Like the blank text before it, it is ignored without an error; the
    // malformed text after it is the one that gets logged.
    listener.OnConversionDataSuccess("[1]");
    listener.OnConversionDataSuccess(R"({"af_status":)");
    // New data after a re-attribution.
    listener.OnConversionDataSuccess(R"({"af_status":"Non-organic","media_source":"x"})");
    // Two reports from six calls: the first answer and the one whose attribution changed.
    EXPECT_EQ(reported,
              (std::vector<std::string>{R"(AppsFlyer {"af_status":"Organic","is_first_launch":true})",
                                        R"(AppsFlyer {"af_status":"Non-organic","media_source":"x"})"}));
    ASSERT_EQ(errors.size(), 1u);
    // Checks just the beginning of the message, up to "Exception: ", since the rest is the JSON
    // parser's own wording.
    EXPECT_EQ(
        errors[0].rfind(R"(Orvant:E: Error while parsing AppsFlyer conversion! Conversion: {"af_status":; )"
                        "Exception: ",
                        0),
        0u)
        << errors[0];
    // The hash is saved at once and survives the store being read again.
    Engine::PlayerPrefs::Close();
    // The store keeps signed integers, so the unsigned hash is cast before comparing. One above
    // 2147483647 becomes negative: 2331147481, for example, is kept as -1963819815.
    EXPECT_EQ(AppsFlyerListener::LastReceivedConversionHash(),
              int32_t(AppsFlyerListener::ConversionHash(
                  *AppsFlyerListener::ParseConversion(R"({"af_status":"Non-organic","media_source":"x"})"))));
}

// Calls ZeptrixUser directly over a recording back-end and compares the four events it writes. The
// durations are exact in binary, so their texts need no tolerance.
TEST_F(AnalyticsBackendsTest, ZeptrixReportsTheStartUpTimesAndTheConsentForms) {
    struct Cmp : ICmpInfo {
        std::string TcfString() const override { return "CPx"; }
        std::string AdditionalConsents() const override { return "1~2"; }
        int Num() const override { return 2; }
        // Expected as the text "3.50": the time is rounded to two decimals and sent as a string.
        float Time() const override { return 3.499f; }
    };
    std::vector<std::string> journal;
    ZeptrixUser user(std::make_shared<Testing::RecordingAnalytics>(journal, "Zeptrix"));
    std::map<ModuleType, ModuleInfo> modules;
    // A module has a name, a total time and its parts; the flag at the front of a part marks time
    // spent waiting for the player.
    modules[ModuleType::Analytics] = {"AnalyticsModule", 0.5f, {{false, "Zeptrix", 0.5f}}};
    // No module waited for the player: no "..._no_user" at all.
    user.SendOrvantSdkInited(OrvantInitInfo(1.25f, 0.75f, modules));
    // The marked 4.0 seconds are taken off both totals: 5.0 becomes an "sdk_init_time_no_user" of
    // 1, and the module's 4.5 an "init_time_no_user" of 0.5. The popup's 0.25 is not marked and
    // stays in.
    modules[ModuleType::PrivacyPolicy] = {
        "PrivacyPolicyModule", 4.5f, {{true, "user_consent_time", 4.0f}, {false, "popup", 0.25f}}};
    user.SendOrvantSdkInited(OrvantInitInfo(1.25f, 5.0f, modules));
    user.SendCmpClosed(Cmp());
    user.SendTryShowUpdateCmp(3);
    // In the second event PrivacyPolicyModule stands first although it was added last, as a
    // std::map is ordered by key and not by insertion. AnalyticsModule has no "init_time_no_user",
    // since none of its parts waited.
    EXPECT_EQ(
        journal,
        (std::vector<std::string>{
            R"(Zeptrix: ovq_sdk_init {"time_since_startup":1.25,"sdk_init_time":0.75,)"
            R"("modules_info":{"AnalyticsModule":{"Zeptrix":0.5,"init_time":0.5}}})",
            R"(Zeptrix: ovq_sdk_init {"time_since_startup":1.25,"sdk_init_time":5,"sdk_init_time_no_user":1,)"
            R"("modules_info":{"PrivacyPolicyModule":{"user_consent_time":4,"popup":0.25,"init_time":4.5,)"
            R"("init_time_no_user":0.5},"AnalyticsModule":{"Zeptrix":0.5,"init_time":0.5}}})",
            R"(Zeptrix: cmp_choice {"num":2,"tcf_string":"CPx","addtl_consents":"1~2","time":"3.50"})",
            R"(Zeptrix: cmp_update_try_show {"num":3})"}));
}
