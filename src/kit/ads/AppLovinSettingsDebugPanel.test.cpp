/*
 * Checks the rows the panel builds from the two settings objects and a list of adapters: a key or
 * an ad unit id appears only as "set" or "not set", while an adapter appears with its version
 * text.
 */
#include "kit/ads/AppLovinSettingsDebugPanel.h"

#include <gtest/gtest.h>

#include "kit/ads/AppLovinTestKit.h"

using namespace OrvantSDK;
using namespace OrvantSDK::Testing;
using Row = AppLovinSettingsDebugPanel::Row;

TEST_F(AppLovinKitTest, TheDebugPanelShowsWhetherKeysAreSetNeverTheirValues) {
    std::vector<AdapterInfo> adapters{{"Google AdMob", "22.6.0.0"}};
    auto rows = AppLovinSettingsDebugPanel::Rows(settings->AppLovinSdkSettings(), settings->AdMobSettings(),
                                                 adapters);
    EXPECT_EQ(rows, (std::vector<Row>{{"SDK Key", "set"},
                                      {"RewardedVideo", "set"},
                                      {"Interstitial", "set"},
                                      {"Banner", "set"},
                                      {"AdMob Android App Id", "not set"},
                                      {"Google AdMob", "22.6.0.0"}}));
    Settings fresh;
    rows = AppLovinSettingsDebugPanel::Rows(fresh.AppLovinSdkSettings(), fresh.AdMobSettings(), {});
    EXPECT_EQ(rows.front(), (Row{"SDK Key", "not set"}));
    // The earlier list had six rows, one of them an adapter; with no adapters the five settings
    // rows remain even though nothing is filled in.
    EXPECT_EQ(rows.size(), 5u);
    // The shipped adapter list reads.
    EXPECT_EQ(AppLovinSettingsDebugPanel::AdaptersData().size(), 2u);
}
