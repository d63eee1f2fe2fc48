/*
 * Checks that a profile file reaches the screen and the Java bridge, that malformed profiles are
 * refused with a useful message, and that the bridge throws for unknown or misused names. The
 * profile and the bridge are process-wide, so the fixture resets both after each test.
 */
#include "engine/device/DeviceProfile.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/device/AndroidJavaClass.h"
#include "engine/device/AndroidJavaException.h"
#include "engine/device/AndroidJavaObject.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
class DeviceProfileTest : public Testing::EngineTest {
protected:
    // The device state is cleared before the base fixture tears down, so no test inherits a
    // profile set by the previous one.
    void TearDown() override {
        DeviceProfile::Reset();
        AndroidBridge::Reset();
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(DeviceProfileTest, TheShippedProfileSetsTheScreenAndTheApiLevel) {
    std::string error;
    // The path is relative, so the test must run from the directory that holds "content".
    auto p = DeviceProfile::LoadFile("content/device/default.json", &error);
    ASSERT_TRUE(p) << error;
    DeviceProfile::SetCurrent(*p);
    DeviceProfile::ApplyToScreen();
    EXPECT_EQ(Screen::Width(), 1080);
    // The built-in height is 1920, so 2400 proves that the file's value was applied.
    EXPECT_EQ(Screen::Height(), 2400);
    EXPECT_EQ(Screen::SafeArea().Y(), 63.0f);
    EXPECT_EQ(AndroidJavaClass("android/os/Build$VERSION").GetStatic<int>("SDK_INT"), 33);
}

TEST_F(DeviceProfileTest, BadProfilesAreRefusedWithTheFieldNamed) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"([1])", "must be a JSON object"},
        {R"({"apiLevel": "33"})", "field 'apiLevel' must be an integer"},
        {R"({"screen": {"width": 0}})", "positive size"},
        {R"({"insets": {"top": 1.5}})", "field 'insets.top' must be an integer"},
        {R"({"orientation": "Sideways"})", "unknown value 'Sideways'"},
        {R"({"preferences": {"k": [1]}})", "field 'preferences.k' must be a text or an integer"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(DeviceProfile::FromJson(nlohmann::json::parse(c.json), "p.json", &error)) << c.json;
        // The source name passed to FromJson must lead the message, ahead of the field text.
        EXPECT_NE(error.find("device profile p.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(DeviceProfile::LoadFile("no/such/profile.json", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST_F(DeviceProfileTest, TheBridgeRaisesForWhatDoesNotExist) {
    EXPECT_THROW(AndroidJavaClass("com.example.Nothing").CallStatic("x"), AndroidJavaException);
    EXPECT_THROW(AndroidJavaClass("com.duvevaraz.apputility.AppUtility").CallStatic("Nope"),
                 AndroidJavaException);
    EXPECT_THROW(
        AndroidJavaClass("com.duvevaraz.apputility.AppUtility").CallStatic<int>("GetPreferenceString", "k"),
        AndroidJavaException);
    // Built outside EXPECT_THROW: creating the listener must succeed, and only the "start" call
    // without arguments may throw.
    AndroidJavaObject listener("com.duvevaraz.apputility.AppStateListener");
    EXPECT_THROW(listener.Call("start"), AndroidJavaException);
    EXPECT_THROW(AndroidJavaObject("com.duvevaraz.apputility.AppUtility"), AndroidJavaException);
}
