/*
 * Checks conversion data from request to callback, and the reading of profiles. Each launch resets
 * the SDKs, sets a profile, starts AppsFlyer and steps time until the answer is due. The
 * installation's stored state outlives those resets, so the order and number of launches within
 * the first test matter to its expected values.
 */
#include "engine/vendor/AnalyticsSdks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlatformPreferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TempDirectory.h"
#include "engine/vendor/AppsFlyer.h"
#include "engine/vendor/FirebaseApp.h"

using namespace Engine::Vendor;

namespace {
// Notes each conversion answer with its outcome in front, so one comparison checks both which
// callback ran and what it was given. The attribution callbacks are not noted.
class ConversionReceiver : public Engine::Behaviour, public IAppsFlyerConversionData {
public:
    void OnConversionDataSuccess(const std::string& data) override { heard.push_back("success " + data); }
    void OnConversionDataFail(const std::string& error) override { heard.push_back("fail " + error); }
    void OnAppOpenAttribution(const std::string&) override {}
    void OnAppOpenAttributionFailure(const std::string&) override {}
    std::vector<std::string> heard;
};

// The temporary directory is a member, so all launches of one test share it and the next test gets
// a new one.
class AnalyticsSdksTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetPersistentDataPath(_data.Path());
    }
    // One launch of the installation: the SDK started with the profile, its receiver by name.
    std::vector<std::string> Launch(AnalyticsSdkProfile profile, float seconds = 2.0f) {
        // Reset comes first because it puts the default profile back and drops an answer still
        // pending from the launch before.
        AnalyticsSdks::Reset();
        AnalyticsSdks::SetProfile(std::move(profile));
        auto& receiver = Engine::GameObject::Create("Listener")->AddComponent<ConversionReceiver>();
        // With no callback object given, the answer has to find its receiver by the name passed to
        // GetConversionData. StartSdk therefore schedules nothing yet; the later call does.
        AppsFlyer::InitSdk("key", "", nullptr);
        AppsFlyer::StartSdk();
        AppsFlyer::GetConversionData("Listener");
        StepSeconds(seconds);
        // Copied out before the receiver is destroyed with its object, which also keeps the next
        // launch from finding an old "Listener" by name.
        auto heard = receiver.heard;
        Engine::Object::DestroyImmediate(&receiver.GetGameObject());
        return heard;
    }

private:
    Engine::Testing::TempDirectory _data;
};
}  // namespace

TEST_F(AnalyticsSdksTest, ConversionDataArrivesAfterItsDelayWithTheFirstLaunchFlag) {
    AnalyticsSdkProfile profile;
    profile.conversionDelay = 1.0f;
    // 0.9 s is short of the 1 s delay, so nothing is heard. This still counts as the
    // installation's first launch, which is why the next one expects is_first_launch to be false.
    EXPECT_TRUE(Launch(profile, 0.9f).empty());
    EXPECT_EQ(Launch(profile),
              std::vector<std::string>{R"(success {"af_status":"Organic","af_message":"organic install",)"
                                       R"("is_first_launch":false})"});
    // A text goes as it stands; an error or an offline phone fails the request.
    profile.conversionData = "{broken";
    EXPECT_EQ(Launch(profile), std::vector<std::string>{"success {broken"});
    profile.conversionError = "Timeout";
    EXPECT_EQ(Launch(profile), std::vector<std::string>{"fail Timeout"});
    profile.conversionError.clear();
    // The broken text is still in the profile, but being offline is checked before the data is
    // read, so the request fails instead.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Launch(profile), std::vector<std::string>{"fail Network is unreachable"});
    // The installation's id is made once and kept in the platform preferences.
    std::string id = AppsFlyer::GetAppsFlyerId();
    // After the dash come 19 digits, so the length is the dash's index plus 20: with 13 digits of
    // milliseconds the dash is at 13 and the length is 33.
    EXPECT_EQ(id.size(), id.find('-') + 20);
    // Closing the store makes the next read take the id from what was saved.
    Engine::PlatformPreferences::Close();
    EXPECT_EQ(AppsFlyer::GetAppsFlyerId(), id);
    // Launch ran five times above, and each start counts once, whatever its answer was.
    EXPECT_EQ(Engine::PlatformPreferences::Store().GetInt(AppsFlyer::LaunchesKey), 5);
}

// Each case breaks one rule: an unknown name, a number out of range, a wrong type for a value, and
// a section that is not an object. The whole message is compared, including the source name in
// front.
TEST_F(AnalyticsSdksTest, ProfileFaultsNameTheField) {
    struct Case {
        nlohmann::json analytics;
        const char* message;
    };
    for (auto& c :
         std::vector<Case>{{{{"firebase", {{"dependencyStatus", "Missing"}}}},
                            "field 'analytics.firebase.dependencyStatus' has the unknown value 'Missing'"},
                           {{{"appsFlyer", {{"conversionDelay", -1}}}},
                            "field 'analytics.appsFlyer.conversionDelay' must be a number from 0 to 3600"},
                           {{{"appsFlyer", {{"conversionData", 5}}}},
                            "field 'analytics.appsFlyer.conversionData' must be an object or a text"},
                           {{{"facebook", {{"initSuccess", "yes"}}}},
                            "field 'analytics.facebook.initSuccess' must be true or false"},
                           {{{"appMetrica", true}}, "field 'analytics.appMetrica' must be an object"}}) {
        std::string error;
        EXPECT_FALSE(AnalyticsSdkProfile::FromJson(&c.analytics, "p.json", &error));
        EXPECT_EQ(error, std::string("device profile p.json: ") + c.message);
    }
    // Only two keys are given; the last check shows that an untouched field keeps its default. The
    // null error pointer is allowed.
    nlohmann::json good = {{"firebase", {{"dependencyStatus", "UnavailableOther"}}},
                           {"facebook", {{"initFrames", 3}}}};
    auto profile = AnalyticsSdkProfile::FromJson(&good, "p.json", nullptr);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->dependencyStatus, "UnavailableOther");
    EXPECT_EQ(profile->facebookInitFrames, 3);
    EXPECT_TRUE(profile->appMetricaInstalled);
}
