/*
 * Checks the user events from the device or app state down to the text a receiver writes to the
 * journal. A JSON phone profile is loaded into the engine's static device state, the service is
 * built on a bound device record, and the journal is compared as whole strings, so key order and
 * number format count too. Time comes from a manual clock that the tests move themselves; real
 * waiting happens only where a native callback has to arrive.
 */
#include "kit/analytics/AnalyticsUserService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "kit/analytics/AbstractUserAnalytics.h"
#include "kit/analytics/RecordingAnalytics.h"
#include "kit/analytics/UserAnalyticsInfo.h"
#include "kit/core/AppState.h"
#include "kit/core/AppStateListenerAndroid.h"
#include "kit/core/Orvant.h"

using namespace OrvantSDK;

namespace {

// The device profile is static engine state, so it is reset both before and after each test;
// otherwise one test's phone would show up in the next. The reset sits inside the base fixture's
// own set-up and tear-down.
class UserAnalyticsTest : public Testing::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        Engine::DeviceProfile::Reset();
    }
    void TearDown() override {
        Engine::DeviceProfile::Reset();
        AnalyticsTest::TearDown();
    }
    // The phone of a profile file, as the host sets it up.
    static void UseProfile(const nlohmann::json& json) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // the profile it had before.
        std::string error;
        auto profile = Engine::DeviceProfile::FromJson(json, "test.json", &error);
        ASSERT_TRUE(profile) << error;
        auto facts = Engine::DeviceFacts::FromDeviceProfile(*profile, &error);
        ASSERT_TRUE(facts) << error;
        Engine::SystemInfo::SetFacts(*facts);
        // ApplyToScreen takes no profile of its own, so the current one has to be set first.
        Engine::DeviceProfile::SetCurrent(*profile);
        Engine::DeviceProfile::ApplyToScreen();
    }
    // The user service as the locator makes it, with one receiver.
    std::shared_ptr<AnalyticsUserService> MakeService() {
        // The device record must be bound before ResolveDependencies looks it up; without it
        // SendUserInfo would write nothing to the journal.
        auto& locator = Orvant::ServiceLocator();
        locator.Bind<IUserAnalyticsInfo>().AsSingleton<UserAnalyticsInfo>(false);
        auto service = std::make_shared<AnalyticsUserService>();
        service->ResolveDependencies(locator);
        service->AddAnalyticsUser(std::make_shared<AbstractUserAnalytics>(Backend("Zeptrix")));
        return service;
    }
    void Advance(double seconds) {
        // The cast is unchecked: the clock source has to be a ManualClock whenever this is called.
        std::static_pointer_cast<Engine::ManualClock>(Engine::Clock::Source())->Advance(seconds);
    }
};

// The values are picked to show the formatting: 0.456 is rounded to "0.46", 420.4 to "420", the
// minimum frequency of 0 drops out, and the storage sizes exceed 32 bits. The SD sizes 1 and 2
// differ so that swapped fields would be noticed. A systemMemory of 5632 comes out as 5632 *
// 1048576 = 5905580032 in ram_total.
const nlohmann::json PHONE = nlohmann::json::parse(R"({
  "screen": { "width": 1080, "height": 2400, "dpi": 420.4 },
  "orientation": "LandscapeRight",
  "preferences": { "IABTCF_gdprApplies": 1 },
  "device": { "model": "Samsung SM-A525F", "operatingSystem": "Android OS 12 / API-31",
              "batteryLevel": 0.456, "batteryStatus": "Charging",
              "gpuName": "Adreno (TM) 618", "gpuVendor": "Qualcomm", "graphicsApi": "Vulkan 1.1.0",
              "gpuMultiThreaded": false, "gpuMemory": 1024, "processorType": "ARM64 FP ASIMD",
              "processorCount": 8, "systemMemory": 5632, "brightness": 0.125, "culture": "de-DE",
              "brand": "samsung", "manufacturer": "Samsung", "apiVersion": "31",
              "rooted": true, "emulator": false, "cpuNameSource": "/proc/cpuinfo", "cpuName": "SM7125",
              "cpuVendor": "Qualcomm", "cpuFrequencyMin": 0, "cpuFrequencyMax": 2304000,
              "ramFree": 1610612736, "storageFree": 50000000000, "storageTotal": 128000000000,
              "sdFree": 1, "sdTotal": 2, "timeZone": "Europe/Vienna", "carrier": "A1",
              "headphones": true } })");
}  // namespace

TEST_F(UserAnalyticsTest, DeviceRecordOfTheProfileIsSentInItsOrder) {
    UseProfile(PHONE);
    // Reachability is set on the application, apart from the profile, and ends up in conn_type.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    auto service = MakeService();
    service->SendUserInfo();
    // The closing brace is missing on purpose, so that the second expectation can append
    // is_gdpr_zone before it.
    const std::string common =
        R"({"brand":"samsung","manufacturer":"Samsung","model":"Samsung SM-A525F","os":"Android OS 12 / API-31",)"
        R"("api":"31","battery_level":"0.46","battery_status":"Charging","is_rooted":true,"is_emulator":false,)"
        R"("gpu_name":"Adreno (TM) 618","gpu_vendor":"Qualcomm","graphics_api":"Vulkan 1.1.0",)"
        R"("gpu_is_multithreaded":"False","gpu_size":"1024","cpu_info":"/proc/cpuinfo","cpu_name":"SM7125",)"
        R"("cpu_type":"ARM64 FP ASIMD","cpu_vendor":"Qualcomm","cpu_cores":"8","cpu_frequency_max":"2304000",)"
        R"("ram_free":"1610612736","ram_total":"5905580032","screen_orientation":"LandscapeRight","dpi":"420",)"
        R"("screen_width":"1080","screen_height":"2400","brightness":"0.12","storage_main_free":"50000000000",)"
        R"("storage_main_total":"128000000000","storage_sd_free":"1","storage_sd_total":"2","locale":"de-DE",)"
        R"("time":"2026-01-01 12:00:00","time_zone":"Europe/Vienna","conn_carrier":"A1",)"
        R"("conn_type":"ReachableViaCarrierDataNetwork","headphones_plugged":true)";
    EXPECT_EQ(journal, std::vector<std::string>{"Zeptrix: application_start " + common + "}"})
        << "no cpu_frequency_min (0) and no is_gdpr_zone without Google's consent form";

    // With Google's consent form the GDPR flag of the platform preferences follows; -1 when it is not set.
    Orvant::Settings().PrivacyPolicySettings().SetUseAdMobConsentForm(true);
    // The first event has to leave the journal, as the next comparison expects exactly one entry.
    Take();
    service->SendUserInfo();
    EXPECT_EQ(journal,
              std::vector<std::string>{"Zeptrix: application_start " + common + R"(,"is_gdpr_zone":1})"});
    // The service is kept while its sources change: the properties are read anew on each call, so
    // the erased preference and the emptied name source show up at once.
    Engine::DeviceProfile::Current().MutablePreferences().erase("IABTCF_gdprApplies");
    auto facts = Engine::SystemInfo::Facts();
    facts.cpuNameSource = "";
    Engine::SystemInfo::SetFacts(facts);
    auto properties = service->UserInfoProperties();
    // Has to be fatal, since the next line dereferences the pointer.
    ASSERT_NE(properties.Find("is_gdpr_zone"), nullptr);
    EXPECT_EQ(*properties.Find("is_gdpr_zone"), PropertyMap::Value(int32_t(-1)));
    EXPECT_EQ(properties.Find("cpu_info"), nullptr) << "an empty name source is left out";
}

// Each case holds a single bad value, so the message can only be about that field. The limits
// differ by field: ramFree may be 0 and fails at -1, while processorCount already fails at 0.
TEST_F(UserAnalyticsTest, ProfileFaultsNameTheField) {
    struct Case {
        const char* device;
        const char* error;
    } cases[] = {
        {R"({"batteryLevel": 1.5})", "field 'device.batteryLevel' must be a number from 0 to 1 (or -1)"},
        {R"({"batteryStatus": "Low"})", "field 'device.batteryStatus' must be"},
        {R"({"ramFree": -1})", "field 'device.ramFree' must be a whole number from 0"},
        {R"({"processorCount": 0})", "field 'device.processorCount' must be a whole number from 1"},
        {R"({"model": 7})", "field 'device.model' must be a text"},
        {R"({"rooted": "yes"})", "field 'device.rooted' must be true or false"},
        {R"([])", "field 'device' must be an object"},
    };
    for (auto& c : cases) {
        std::string error;
        auto device = nlohmann::json::parse(c.device);
        EXPECT_FALSE(Engine::DeviceFacts::FromJson(&device, "phone.json", &error)) << c.device;
        // Searched as a part of the message, because some expected texts stop early, such as the
        // one for batteryStatus before its list of values.
        EXPECT_NE(error.find("device profile phone.json: " + std::string(c.error)), std::string::npos)
            << error;
    }
    std::string error;
    EXPECT_TRUE(Engine::DeviceFacts::FromJson(nullptr, "phone.json", &error))
        << "no device object: the defaults";
}

// The second background restarts the measurement, so the result is 12.5 and not 112.5. Moving UTC
// to 2020 in between would spoil a difference of wall-clock times.
TEST_F(UserAnalyticsTest, ForegroundSendsTheTimeSinceTheLastBackground) {
    AbstractUserAnalytics user(Backend("Zeptrix"));
    user.SendAppForeground();
    EXPECT_TRUE(journal.empty()) << "no background before: nothing to measure";
    user.SendAppBackground();
    Advance(100);
    user.SendAppBackground();  // the later background counts
    Advance(12.5);
    std::static_pointer_cast<Engine::ManualClock>(Engine::Clock::Source())
        ->SetUtc(Engine::DateTime(2020, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
    user.SendAppForeground();
    EXPECT_EQ(journal, std::vector<std::string>{R"(Zeptrix: app_fg {"time_in_bg":12.5})"})
        << "measured on the monotonic clock, whatever the phone's clock does";
}

// Pause and resume come in as native callbacks and reach the service on a later frame. The 3
// seconds of the first frame and the 7 advanced afterwards lie between the two arrivals, which
// gives 10; the 2 seconds of the last frame come after the resume and do not count.
TEST_F(UserAnalyticsTest, NativeAppStateChangesAreTimedOnArrival) {
    auto* kit = Engine::GameObject::Create("Orvant");
    AppState::Initialize(*kit);
    auto* listener = dynamic_cast<AppStateListenerAndroid*>(AppState::Listener());
    ASSERT_NE(listener, nullptr);
    UseProfile(nlohmann::json::object());
    auto service = MakeService();
    // Polls in real time for at most 2000 sleeps of 1 ms, as the manual clock stands still
    // meanwhile. The final comparison turns a timeout into false. The callback time must be
    // strictly greater than the given one, so the clock has to move between two callbacks.
    auto waitForCallback = [&](double after) {
        for (int i = 0; i < 2000 && listener->LastCallbackTime() <= after; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return listener->LastCallbackTime() > after;
    };
    StepFrame();
    Engine::Application::SetPause(true);
    ASSERT_TRUE(waitForCallback(-1));
    StepFrame(3.0f);  // delivered a frame later: the time it arrived counts
    // Kept as the threshold for the second wait, which would otherwise be satisfied by the pause
    // callback.
    double background = listener->LastCallbackTime();
    Advance(7);
    Engine::Application::SetPause(false);
    ASSERT_TRUE(waitForCallback(background));
    StepFrame(2.0f);
    EXPECT_EQ(journal, std::vector<std::string>{R"(Zeptrix: app_fg {"time_in_bg":10})"});
    service->Dispose();
    Engine::Application::SetPause(true);
    Engine::Application::SetPause(false);
    StepFrame();
    // The entry from before is still there, so a size of 1 means nothing was added.
    EXPECT_EQ(journal.size(), 1u) << "a disposed service follows the app state no longer";
}
