// The remote-config bridge: the Firebase and GameAnalytics handlers and the A/B reporter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saves/SavesTestStore.h"
#include "engine/core/Application.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/NativeZeptrixPlugin.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/vendor/GameAnalyticsRemoteConfigs.h"
#include "engine/vendor/RemoteConfigServer.h"
#include "kit/analytics/Zeptrix.h"
#include "kit/core/Orvant.h"
#include "kit/remoteconfig/RemoteConfigService.h"
#include "services/FirebaseRemoteConfigHandler.h"
#include "services/FirebaseRemoteConfigReporter.h"
#include "services/GameAnalyticsRemoteConfigHandler.h"

using Engine::Vendor::GameAnalyticsRemoteConfigs;
using Engine::Vendor::RemoteConfigProfile;
using Engine::Vendor::RemoteConfigServer;
using Modules::Saves::Saves;
using OrvantSDK::Module::FirebaseSDK::RemoteConfig::RemoteConfigService;

namespace {

// Each test puts values on the config server, runs a fetch and reads the outcome back from Saves.
// One object carries both handlers and the reporter, so a Firebase or a GameAnalytics update
// passes through the same components that would hear it together in the game.
class RemoteConfigBridgeTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        // These singletons and static services outlive a test within the process, so they are
        // cleared before the components are added and can register with fresh ones.
        OrvantSDK::Orvant::ResetStatics();
        RemoteConfigService::ResetStatics();
        Engine::AndroidBridge::Reset();
        ZeptrixSDK::Zeptrix::ResetInstances();
        auto* object = Engine::GameObject::Create("RemoteConfig");
        object->AddComponent<Jolvo::FirebaseRemoteConfigHandler>();
        object->AddComponent<Jolvo::GameAnalyticsRemoteConfigHandler>();
        auto& reporter = object->AddComponent<Jolvo::FirebaseRemoteConfigReporter>();
        // The reporter looks up two remote values under these names: the player's group and the
        // name of the test it belongs to.
        reporter._abGroupKey = "ab_group";
        reporter._abTestNameKey = "ab_test_name";
        _object = object;
    }
    void TearDown() override {
        // Undoes the set-up in reverse order, with the save store of the base class last.
        ZeptrixSDK::Zeptrix::ResetInstances();
        Engine::AndroidBridge::Reset();
        RemoteConfigService::ResetStatics();
        OrvantSDK::Orvant::ResetStatics();
        SavesTestStore::TearDown();
    }
    // One whole Firebase start (defaults, fetch, activation) with these server values.
    void FetchFirebase(RemoteConfigProfile::Values values,
                       const RemoteConfigService::Defaults& defaults = {}) {
        // A new profile each time: the GameAnalytics side stays empty, and keys from an earlier
        // call are absent rather than carried over. The tests for missing keys depend on this.
        RemoteConfigProfile profile;
        profile.firebase = std::move(values);
        RemoteConfigServer::SetProfile(profile);
        RemoteConfigService::Initialize(defaults);
        Settle();
    }
    void UpdateGameAnalytics(RemoteConfigProfile::Values values) {
        RemoteConfigProfile profile;
        // Only the GameAnalytics side is filled, the mirror image of FetchFirebase.
        profile.gameAnalytics = std::move(values);
        RemoteConfigServer::SetProfile(profile);
        GameAnalyticsRemoteConfigs::Request();
        Settle();
    }
    // A start goes through several steps in a row, so one wait is not enough. Each of the six
    // rounds first lets the server's answers arrive and then steps a frame in which the game can
    // act on them.
    void Settle() {
        for (int i = 0; i < 6; ++i) {
            RemoteConfigServer::WaitForAnswers();
            StepFrame();
        }
    }
    // The journal holds other plugin calls too, so only the A/B ones are copied out.
    std::vector<Engine::NativeZeptrixPlugin::Call> AbCalls() const {
        std::vector<Engine::NativeZeptrixPlugin::Call> out;
        for (auto& call : Engine::NativeZeptrixPlugin::Journal())
            if (call.method == "setAbProperties") out.push_back(call);
        return out;
    }

    Engine::Ref<Engine::GameObject> _object;
};

TEST_F(RemoteConfigBridgeTest, AFirebaseFetchChangesEachSwitch) {
    // The switches are deliberately sent in different spellings: "true", "1", "yes", "on" and "t"
    // must all be read as true. The two text switches are stored as they come, and the period is
    // parsed to the integer 3.
    FetchFirebase({{"instant_start", "true"},
                   {"optional_meta_tutor", "1"},
                   {"meta_expensive", "yes"},
                   {"shorter_levels", "shorter_on"},
                   {"both_ad_upgrades", "both_on"},
                   {"boss_fight_change_period", "3"},
                   {"easier_levels", "true"},
                   {"easier_trampoline", "on"},
                   {"easier_pole", "t"}});
    EXPECT_TRUE(Saves::InstantStart().Value());
    EXPECT_TRUE(Saves::OptionalMetaTutor().Value());
    EXPECT_TRUE(Saves::MetaExpensive().Value());
    EXPECT_EQ(Saves::ShorterLevels().Value(), "shorter_on");
    EXPECT_EQ(Saves::BothAdUpgrades().Value(), "both_on");
    EXPECT_EQ(Saves::BossFightChangePeriod().Value(), 3);
    EXPECT_TRUE(Saves::EasierLevels().Value());
    EXPECT_TRUE(Saves::EasierTrampoline().Value());
    EXPECT_TRUE(Saves::EasierPole().Value());
    // Written through to the store.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ValueBossFightChangePeriod"), 3);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("ValueShorterLevels"), "shorter_on");
}

// A key without a value (unknown, or an empty text) writes the default; an integer beyond 32 bits writes the
// default and says so.
TEST_F(RemoteConfigBridgeTest, MissingEmptyAndOutOfRangeValuesWriteTheDefaults) {
    // Both start away from their defaults, so a fetch that left them untouched would be noticed.
    Saves::InstantStart().SetValue(true);
    Saves::ShorterLevels().SetValue("shorter_on");
    struct Case {
        std::string period;
        int saved;
        bool warned;
    };
    // The table sits on the 32-bit limits. -2147483648 is the lowest value that fits and is kept
    // without a warning; -2147483649 is one below it and 9999999999 is above 2147483647, so both
    // end as 0 with a warning. "many" is no number at all and becomes 0 silently.
    for (const Case& c :
         {Case{"7", 7, false}, Case{"9999999999", 0, true}, Case{"-2147483648", INT32_MIN, false},
          Case{"-2147483649", 0, true}, Case{"many", 0, false}}) {
        // Set again for each case, so that a result of 0 proves the default was written and is not
        // left over from the case before.
        Saves::BossFightChangePeriod().SetValue(5);
        // A new capture for each case keeps the warning count from including earlier ones.
        Engine::Testing::LogCapture log;
        FetchFirebase({{"instant_start", ""}, {"boss_fight_change_period", c.period}});
        EXPECT_EQ(Saves::BossFightChangePeriod().Value(), c.saved) << c.period;
        EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), c.warned ? 1 : 0) << c.period;
        // The two ways of having no value: instant_start arrives as an empty text, and
        // shorter_levels is not sent at all.
        EXPECT_FALSE(Saves::InstantStart().Value());
        EXPECT_EQ(Saves::ShorterLevels().Value(), "default_off");
    }
}

// The saved switches' decoders read the new values at their next read; a later update without a key resets
// that switch to its default.
TEST_F(RemoteConfigBridgeTest, GameAnalyticsUpdatesReachTheDecoders) {
    // Each text is stored as sent and decoded when it is read. For example "gift_period_4" becomes
    // the vector 4, 4, 25, 25, "new_violet" becomes 2, and "boost_4_2" gives a first value of 4
    // and a count of 2.
    UpdateGameAnalytics({{"ad_placement", "no_int"},
                         {"bosswin_free", "boss_win_paid"},
                         {"show_int_lvl", "int_after_lvl_1"},
                         {"boss_period", "period_5"},
                         {"gift_period", "gift_period_4"},
                         {"rate_us_lvl", "7"},
                         {"nativeRateUs", "nativeRateUs_on"},
                         {"animation", "new"},
                         {"generator", "generator_on"},
                         {"boss_end", "new_violet"},
                         {"build_ads", "money_ads"},
                         {"beam_fail", "beam_no_fail"},
                         {"userInaction", "tutor_hide"},
                         {"boost_finish", "boost_4_2"},
                         {"meta_enter", "level_9"}});
    EXPECT_FALSE(Saves::IsInterstitialAdsPlacementBeforeWin());
    EXPECT_FALSE(Saves::IsInterstitialAdsPlacementBossFreeWin());
    EXPECT_EQ(Saves::GetNumberInterstitialLevel(), 1);
    EXPECT_EQ(Saves::GetPeriodShowBoss(), 5);
    EXPECT_EQ(Saves::GetPeriodGift(), Engine::Vector4(4, 4, 25, 25));
    EXPECT_EQ(Saves::GetNumberLevelRateUs(), 7);
    EXPECT_EQ(Saves::ValueRateUsType().Value(), "nativeRateUs_on");
    EXPECT_FALSE(Saves::IsAnimationOldValue());
    EXPECT_TRUE(Saves::IsAutoGenerateCheck());
    EXPECT_EQ(Saves::GetNumberValueBossEnd(), 2);
    EXPECT_FALSE(Saves::IsBuildingAds());
    EXPECT_EQ(Saves::ValueBeamFail().Value(), "beam_no_fail");
    EXPECT_EQ(Saves::ValueTutorOnIdle().Value(), "tutor_hide");
    // Filled by the call below, and starting at 0 so that the expected 4 and 2 can only come from
    // the decoder.
    int first = 0, count = 0;
    EXPECT_TRUE(Saves::IsFinishUpgradeAllowed(first, count));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(count, 2);
    bool old = true;
    // The decoded level is one below the number in the text: "level_9" gives 8.
    EXPECT_EQ(Saves::GetMetaLevel(old), 8);

    // Only boss_period is sent with a value. The empty show_int_lvl counts as missing, so it goes
    // from "int_after_lvl_1" to the default "int_after_lvl_3", just as the generator and gift
    // switches, which are not sent, return to theirs.
    UpdateGameAnalytics({{"boss_period", "period_5"}, {"show_int_lvl", ""}});
    EXPECT_EQ(Saves::InterstitialAdsPlacementLevel().Value(), "int_after_lvl_3");
    EXPECT_EQ(Saves::GetPeriodShowBoss(), 5);
    EXPECT_EQ(Saves::ValueAutoGenerate().Value(), "generator_off");
    EXPECT_EQ(Saves::PeriodGift().Value(), "gift_period_d");
}

// Once the player has reached the gym, its level no longer changes remotely.
TEST_F(RemoteConfigBridgeTest, TheGymLevelChangesOnlyBeforeThePlayerReachesIt) {
    struct Case {
        int levelComplete;
        std::string saved;
    };
    // The two cases stand on either side of the limit. With 5 levels complete the gym at level 6
    // is still ahead, so "level_9" is saved; with 6 complete it has been reached, and "level_d"
    // stays.
    for (const Case& c : {Case{5, "level_9"}, Case{6, "level_d"}}) {
        Saves::ValueMetaLevel().SetValue("level_d");  // the gym from level 6
        Saves::LevelComplete().SetValue(c.levelComplete);
        Engine::Testing::LogCapture log;
        UpdateGameAnalytics({{"meta_enter", "level_9"}});
        EXPECT_EQ(Saves::ValueMetaLevel().Value(), c.saved) << c.levelComplete;
        // The message names the level in force, 6, and not the 8 that the incoming "level_9" would
        // decode to. It must appear only in the refused case.
        bool ignored = false;
        for (auto& line : log.Lines())
            ignored = ignored || line.text == "Ignore remote config: meta_enter = 6, levels complete = 6";
        EXPECT_EQ(ignored, c.levelComplete == 6);
    }
}

TEST_F(RemoteConfigBridgeTest, WithoutNetworkTheSavedSwitchesStay) {
    // Both values differ from what the server offers and from the defaults: 4 against 9 and 0,
    // "period_2" against "period_5" and "period_3". An update that got through and a reset to
    // defaults would therefore both be caught.
    Saves::BossFightChangePeriod().SetValue(4);
    Saves::PeriodShowBoss().SetValue("period_2");
    // Set before either request, so neither service can get an answer.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    FetchFirebase({{"boss_fight_change_period", "9"}});
    UpdateGameAnalytics({{"boss_period", "period_5"}});
    EXPECT_EQ(Saves::BossFightChangePeriod().Value(), 4);
    EXPECT_EQ(Saves::PeriodShowBoss().Value(), "period_2");
    EXPECT_EQ(Saves::GetPeriodShowBoss(), 2);
}

TEST_F(RemoteConfigBridgeTest, TheAbGroupGoesToZeptrixOnlyWithBothKeys) {
    // The group key present, the test-name key missing: nothing is sent.
    FetchFirebase({{"ab_group", "b"}});
    EXPECT_TRUE(AbCalls().empty());
    // Both known but the name empty (a default): nothing either.
    FetchFirebase({{"ab_group", "b"}}, {{"ab_test_name", ""}});
    EXPECT_TRUE(AbCalls().empty());

    FetchFirebase({{"ab_group", "b"}, {"ab_test_name", "start_test"}});
    auto calls = AbCalls();
    // Stops the test here if the count is wrong, as the next line reads the first element. Exactly
    // one call also confirms that the two fetches above added nothing to the journal.
    ASSERT_EQ(calls.size(), 1u);
    // The last argument is a JSON object with the test name as its key and the group as its value,
    // so "start_test" and "b" end up in one pair.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"$default_instance", "FBS", R"({"start_test":"b"})"}));
}

// A handler that is gone hears nothing: the persistent object carries the handlers.
TEST_F(RemoteConfigBridgeTest, ADestroyedHandlerWritesNothing) {
    // The handlers go with the object that carries them, and the frame step comes before the
    // fetches so that the destruction has taken effect by then.
    Engine::Object::Destroy(_object.Get());
    StepFrame();
    FetchFirebase({{"boss_fight_change_period", "3"}});
    UpdateGameAnalytics({{"boss_period", "period_5"}});
    // The expected 0 and "period_3" are the defaults. A handler still listening would have written
    // the 3 and "period_5" that the server offered.
    EXPECT_EQ(Saves::BossFightChangePeriod().Value(), 0);
    EXPECT_EQ(Saves::PeriodShowBoss().Value(), "period_3");
}

}  // namespace
