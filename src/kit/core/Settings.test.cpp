/*
 * Runs Settings and its records from both ends: loading from JSON text, a local keys file and the
 * environment, then binding the loaded records through SettingsInstaller. The fixture gives a test
 * its own folder and a copy of what is logged, so a load can be judged by its values and by its
 * messages together. Settings::Load takes the main file first and the local keys file second. The
 * last two tests build records in memory and read no file.
 */
#include "kit/core/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "kit/core/ServiceLocator.h"
#include "kit/core/SettingsInstaller.h"

using namespace OrvantSDK;
namespace fs = std::filesystem;

namespace {
// Shares a temporary folder and a captured log among the tests. SetUp runs again for each test, so
// files and log lines do not carry over from one test to the next.
class SettingsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests in one process reuse the name, which works because TearDown removes the
        // folder.
        _dir = fs::temp_directory_path() / ("orvant-settings-" + std::to_string(::getpid()));
        fs::create_directories(_dir);
        // The sink keeps the text and drops the level, so the tests tell messages apart by wording
        // and order. It captures this, so it must be removed before the fixture is destroyed.
        _sink =
            Engine::Log::AddSink([this](Engine::LogLevel, std::string_view text) { log.emplace_back(text); });
    }
    // Undoes SetUp in reverse: the sink goes first, while log still exists, and the engine base is
    // closed last.
    void TearDown() override {
        Engine::Log::RemoveSink(_sink);
        fs::remove_all(_dir);
        EngineTest::TearDown();
    }
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is handed to Settings::Load. A second call with the same name replaces the file.
    std::string Write(const std::string& name, const std::string& text) {
        auto path = (_dir / name).string();
        std::ofstream(path) << text;
        return path;
    }
    // A path that no test writes to. As the first argument of Load it stands for a lost settings
    // file, as the second for having no local keys.
    std::string Missing() const { return (_dir / "missing.json").string(); }
    std::string AllLog() const {
        std::string all;
        for (auto& l : log) all += l + "\n";
        return all;
    }
    // Lines logged since SetUp or since the last clear. Tests that load several times clear it
    // between loads so that the counts and indexes start again from zero.
    std::vector<std::string> log;

private:
    fs::path _dir;
    int _sink = 0;
};
}  // namespace

TEST_F(SettingsTest, TheShippedAssetHoldsTheDefaults) {
    // The empty log proves two things: the shipped file has no field of a wrong type, and an
    // absent local keys file is accepted silently, unlike an absent main file.
    auto shipped = Settings::Load("content/resources/Orvant/OrvantSDKSettings.json", Missing());
    EXPECT_TRUE(log.empty()) << AllLog();
    EXPECT_TRUE(shipped->CoreSettings().IsPrivacyPolicyEnabled());
    EXPECT_TRUE(shipped->CoreSettings().UseInAppWebPresenter());
    EXPECT_EQ(shipped->LoggingSettings().CurrentLogLevel(), LogLevel::Warning);
    EXPECT_FLOAT_EQ(shipped->AnalyticsSettings().HeartbeatsInterval(), 30.0f);
    // AdType is a set of bits. The value 7 is 1 + 2 + 4, three bits, in step with the three ad
    // module entries expected below.
    EXPECT_EQ(shipped->AdvertisingSettings().SupportedAdModules(), AdType(7));
    EXPECT_EQ(shipped->ZeptrixSettings().PlatformServerName(), "EU1");
    EXPECT_EQ(shipped->AppLovinSdkSettings().AppLovinBannerPosition(), BannerPosition::BottomCenter);
    ASSERT_EQ(shipped->AppLovinSdkSettings().AdModulesSettings().size(), 3u);
    EXPECT_EQ(shipped->AppLovinSdkSettings().AdModulesSettings()[0].Type(), AdType::Banner);
    // The shipped file must hold no keys. Load also takes keys from the environment, so a key
    // variable set where the tests run would turn a line into "set" and fail this check.
    for (auto& line : shipped->DescribeKeys()) EXPECT_TRUE(line.ends_with(": not set")) << line;
    // The path has neither the content/resources prefix nor the .json ending that the file on disk
    // has.
    EXPECT_EQ(Settings::SettingsPath(), "Orvant/OrvantSDKSettings");
}

TEST_F(SettingsTest, BadFilesGiveDefaultsAndErrorsNamingTheFileAndField) {
    // Both paths are missing, yet one message is expected: it is about the main file.
    auto missing = Settings::Load(Missing(), Missing());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("missing.json: the file is missing; using the default values"), std::string::npos)
        << log[0];
    EXPECT_TRUE(missing->CoreSettings().IsAnalyticsEnabled());

    log.clear();
    // The text stops after a colon, so the parser fails and the file counts as damaged, not as
    // missing.
    auto damaged = Settings::Load(Write("damaged.json", "{ \"_coreSettings\": "), Missing());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("damaged.json: not valid JSON"), std::string::npos) << log[0];

    log.clear();
    // Mixes four outcomes in one file: a wrong type, a good value, a number out of range and a
    // section that is not an object. One bad field must not stop the others from loading.
    auto path = Write("typed.json",
                      R"({ "_coreSettings": { "_isAnalyticsEnabled": "no", "_isAdvertisingEnabled": false },
        "_analyticsSettings": { "_heartbeatsInterval": -5 }, "_loggingSettings": 3 })");
    auto typed = Settings::Load(path, Missing());
    EXPECT_TRUE(typed->CoreSettings().IsAnalyticsEnabled()) << "a wrong type keeps the default";
    EXPECT_FALSE(typed->CoreSettings().IsAdvertisingEnabled()) << "the rest still loads";
    // A negative interval has the right type, so it is raised to 0 without a message. That is why
    // the count below is 2 and not 3.
    EXPECT_FLOAT_EQ(typed->AnalyticsSettings().HeartbeatsInterval(), 0.0f);
    ASSERT_EQ(log.size(), 2u) << AllLog();
    EXPECT_NE(log[0].find(path + ": field '_coreSettings._isAnalyticsEnabled' must be true or false"),
              std::string::npos)
        << log[0];
    EXPECT_NE(log[1].find("field '_loggingSettings' must be an object"), std::string::npos) << log[1];
}

TEST_F(SettingsTest, KeysComeFromTheLocalFileOrTheEnvironmentAndAreNeverLogged) {
    auto local = Write("local-keys.json", R"({
        "appLovinSdkSettings": { "_sdkKey": "sdk-SECRET-1",
            "_adModulesSettings": [ { "_adType": 2, "_androidModuleId": "unit-SECRET-2" } ] },
        "_coreSettings": { "_isAnalyticsEnabled": false },
        "_zeptrixSettings": { "_androidApiKey": 42 } })");
    ::setenv("ORVANT_APPMETRICA_API_KEY", "env-SECRET-3", 1);
    // The variable needs to be set only during Load, since the value is stored in the record. It
    // is unset straight after so that later tests do not pick it up.
    auto s = Settings::Load("content/resources/Orvant/OrvantSDKSettings.json", local);
    ::unsetenv("ORVANT_APPMETRICA_API_KEY");
    EXPECT_EQ(s->AppLovinSdkSettings().SdkKey().Value(), "sdk-SECRET-1");
    // The local list has one entry, at index 0, with _adType 2. Its id must land in the
    // Interstitial module, so entries are matched by ad type and not by position; the Banner
    // module stays unset.
    EXPECT_EQ(s->AppLovinSdkSettings()
                  .GetAdModuleSettingsForAdType(AdType::Interstitial)
                  ->AndroidModuleId()
                  .Value(),
              "unit-SECRET-2");
    EXPECT_FALSE(
        s->AppLovinSdkSettings().GetAdModuleSettingsForAdType(AdType::Banner)->AndroidModuleId().IsSet());
    EXPECT_EQ(s->AppMetricaSettings().AppMetricaApiKey().Value(), "env-SECRET-3");
    EXPECT_TRUE(s->CoreSettings().IsAnalyticsEnabled()) << "a local keys file holds keys and ids only";
    // Problems are named, values never shown.
    ASSERT_EQ(log.size(), 2u) << AllLog();
    // The whole section is refused with one message under its own name, not one for each field
    // inside it.
    EXPECT_NE(log[0].find("'_coreSettings' is not a key or id"), std::string::npos) << log[0];
    // The message gives the field and the expected type but not the 42 that was found, since a
    // mistyped key could still be a real one.
    EXPECT_NE(log[1].find("'_zeptrixSettings._androidApiKey' must be a text"), std::string::npos) << log[1];
    EXPECT_EQ(AllLog().find("SECRET"), std::string::npos);
    auto keys = s->DescribeKeys();
    EXPECT_EQ(keys[0], "appLovinSdkSettings._sdkKey: set");
    for (auto& k : keys) EXPECT_EQ(k.find("SECRET"), std::string::npos) << k;
}

// Each case starts from default settings, changes some switches and lists the records that must
// then resolve.
TEST_F(SettingsTest, TheInstallerBindsARecordOnlyWhenItsModuleIsOn) {
    struct Case {
        const char* name;
        std::function<void(Settings&)> configure;
        std::vector<std::string> bound;
    };
    // By default the privacy policy and analytics are on but no analytics service or ad network
    // is, so the first case binds neither group. A group needs its core switch and at least one of
    // its own modules.
    const Case cases[] = {
        {"defaults", [](Settings&) {}, {"Settings", "CoreSettings", "PrivacyPolicySettings"}},
        {"analytics on but every service off",
         [](Settings& s) { s.CoreSettings().SetIsPrivacyPolicyEnabled(false); },
         {"Settings", "CoreSettings"}},
        {"two analytics services",
         [](Settings& s) {
             s.AnalyticsSettings().SetIsFirebaseEnabled(true);
             s.AnalyticsSettings().SetIsZeptrixEnabled(true);
         },
         {"Settings", "CoreSettings", "PrivacyPolicySettings", "AnalyticsSettings", "ZeptrixSettings",
          "FirebaseSettings"}},
        {"AppLovin on, advertising off",
         [](Settings& s) {
             // The network switch alone is not enough: with advertising off in the core record,
             // neither the group record nor the network record may be bound.
             s.AdvertisingSettings().SetIsAppLovinEnabled(true);
             s.CoreSettings().SetIsAdvertisingEnabled(false);
         },
         {"Settings", "CoreSettings", "PrivacyPolicySettings"}},
        {"AppLovin on",
         [](Settings& s) {
             s.CoreSettings().SetIsPrivacyPolicyEnabled(false);
             s.AdvertisingSettings().SetIsAppLovinEnabled(true);
         },
         {"Settings", "CoreSettings", "AdvertisingSettings", "AppLovinSdkSettings"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = std::make_shared<Settings>();
        // The switches must be set before the installer is added, because Install reads them at
        // the moment it runs.
        c.configure(*settings);
        ServiceLocator l;
        l.AddInstaller(std::make_shared<SettingsInstaller>(settings));
        std::vector<std::string> bound;
        // Names are collected in the order of the check calls, so the expected lists follow that
        // order. A failure then prints both lists whole.
        auto check = [&](const char* name, bool isBound) {
            if (isBound) bound.push_back(name);
        };
        check("Settings", l.Resolve<Settings>() == settings);
        // Compares addresses: the locator must hand out the record inside this Settings object,
        // not a copy that would miss later changes.
        check("CoreSettings", l.Resolve<CoreSettings>().get() == &settings->CoreSettings());
        // From here on a null result means the record is not bound; resolving such a type must not
        // fail in another way.
        check("PrivacyPolicySettings", l.Resolve<PrivacyPolicySettings>() != nullptr);
        check("AnalyticsSettings", l.Resolve<AnalyticsSettings>() != nullptr);
        check("ZeptrixSettings", l.Resolve<ZeptrixSettings>() != nullptr);
        check("FacebookSDKSettings", l.Resolve<FacebookSDKSettings>() != nullptr);
        check("FirebaseSettings", l.Resolve<FirebaseSettings>() != nullptr);
        check("AdvertisingSettings", l.Resolve<AdvertisingSettings>() != nullptr);
        check("AppLovinSdkSettings", l.Resolve<AppLovinSdkSettings>() != nullptr);
        check("IronSourceSettings", l.Resolve<IronSourceSettings>() != nullptr);
        check("AdMobSettings", l.Resolve<AdMobSettings>() != nullptr);
        EXPECT_EQ(bound, c.bound);
    }
}

TEST_F(SettingsTest, RecordRules) {
    FirebaseSettings firebase;
    firebase.SetActiveModules(FirebaseModule::RemoteConfig);
    EXPECT_EQ(int(firebase.ActiveModules()), 5);
    AdvertisingSettings ads;
    ads.SetSupportedAdModules(AdType::RewardedVideo | AdType::Banner);
    EXPECT_TRUE(ads.IsAdTypeEnabled(AdType::RewardedVideo));
    // A combined question is true only when all its bits are set. Banner and RewardedVideo are on,
    // but Interstitial is not, so the answer is no until the value becomes 7.
    EXPECT_FALSE(ads.IsAdTypeEnabled(AdType::RewardedVideo | AdType::Interstitial));
    ads.SetSupportedAdModules(AdType(7));
    EXPECT_TRUE(ads.IsAdTypeEnabled(AdType::RewardedVideo | AdType::Interstitial));
    std::vector<bool> changes;
    // The event belongs to the class, not to one object, so it can be subscribed to before core
    // exists.
    auto sub = CoreSettings::IsAnalyticsEnabledChanged().Subscribe([&](bool v) { changes.push_back(v); });
    CoreSettings core;
    // Analytics is already on by default, so this raises nothing. The next call raises false, and
    // the advertising switch does not touch this event, which leaves one entry.
    core.SetIsAnalyticsEnabled(true);
    core.SetIsAnalyticsEnabled(false);
    core.SetIsAdvertisingEnabled(false);
    EXPECT_EQ(changes, std::vector<bool>{false}) << "raised only when the value changed";
    AnalyticsSettings analytics;
    analytics.SetHeartbeatsInterval(-5);
    EXPECT_EQ(analytics.HeartbeatsInterval(), 0.0f);
    EXPECT_FALSE(analytics.IsAnyAnalyticsEnabled());
}
