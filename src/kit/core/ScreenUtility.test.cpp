/*
 * Checks the screen, app and general helpers against screen and device values that the tests set
 * themselves. Those values are reached through static calls, so the fixture resets the device
 * profile and the bridge after each test to keep them from reaching the next.
 */
#include "kit/core/ScreenUtility.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/DeviceProfile.h"
#include "engine/testing/EngineTest.h"
#include "kit/core/AppUtility.h"
#include "kit/core/GeneralUtility.h"

using namespace OrvantSDK;

namespace {
class KitUtilityTest : public Engine::Testing::EngineTest {
protected:
    void TearDown() override {
        Engine::DeviceProfile::Reset();
        Engine::AndroidBridge::Reset();
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(KitUtilityTest, InsetsTakeTheNativeValueAboveZeroElseTheSafeArea) {
    Engine::Screen::SetResolution(1000, 2000);
    // Safe area: 10 px left, 30 px bottom, 20 px right, 40 px top.
    Engine::Screen::SetSafeArea(Engine::Rect(10, 30, 970, 1930));
    struct Case {
        int top, right, bottom, left;
        Insets expected;
    };
    // Columns are top, right, bottom, left. In the second row 100 and 5 replace the engine's 40
    // and 30, while the zeros keep 20 and 10; in the third, -1 counts as no value just like 0.
    const Case cases[] = {
        {0, 0, 0, 0, {40, 20, 30, 10}},
        {100, 0, 5, 0, {100, 20, 5, 10}},
        {-1, 7, -1, -1, {40, 7, 30, 10}},
    };
    for (auto& c : cases) {
        Engine::DeviceProfile::Current().SetInsets(c.top, c.right, c.bottom, c.left);
        EXPECT_EQ(ScreenUtility().GetScreenInsets(), c.expected)
            << ScreenUtility().GetScreenInsets().ToString();
    }
    EXPECT_EQ(ScreenUtility().GetScreenScale(), 1);
    EXPECT_EQ((Insets{1, 2, 3, 4}).ToString(), "Top: 1, Right: 2, Bottom: 3, Left: 4");
}

TEST_F(KitUtilityTest, PlatformPreferencesComeFromTheDeviceProfile) {
    auto& prefs = Engine::DeviceProfile::Current().MutablePreferences();
    prefs["IABTCF_TCString"] = "CP-consent";
    prefs["IABTCF_gdprApplies"] = 1;
    AppUtility app;
    EXPECT_EQ(app.GetCachedStringValue("IABTCF_TCString"), "CP-consent");
    // An absent text key reads as empty, while an absent number reads as -1, which keeps it apart
    // from a stored 0.
    EXPECT_EQ(app.GetCachedStringValue("IABTCF_AddtlConsent"), "");
    EXPECT_EQ(app.GetCachedIntValue("IABTCF_gdprApplies"), 1);
    EXPECT_EQ(app.GetCachedIntValue("missing"), -1);
}

TEST_F(KitUtilityTest, GeneralHelpers) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_FLOAT_EQ(GeneralUtility::RoundToDecimal(2.5, 0), 2.0f);
    EXPECT_FLOAT_EQ(GeneralUtility::RoundToDecimal(3.5, 0), 4.0f);
    EXPECT_FLOAT_EQ(GeneralUtility::RoundToDecimal(1.2345, 2), 1.23f);
    EXPECT_EQ(GeneralUtility::ToStringInvariant(1.5, 0, false), "2");
    EXPECT_EQ(GeneralUtility::ToStringInvariant(1.25, 3, false), "1.250");
    std::map<std::string, int> dest{{"a", 1}, {"b", 2}};
    const std::map<std::string, int> add{{"b", 20}, {"c", 30}};
    // With false the existing b stays 2 and the new c is added; with true, below, b becomes 20. A
    // null source leaves the size at 3.
    GeneralUtility::Add(dest, &add, false);
    EXPECT_EQ(dest, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 30}}));
    GeneralUtility::Add(dest, &add, true);
    EXPECT_EQ(dest.at("b"), 20);
    GeneralUtility::Add(dest, static_cast<const std::map<std::string, int>*>(nullptr), true);
    EXPECT_EQ(dest.size(), 3u);
}
