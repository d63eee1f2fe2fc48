/*
 * Checks the record through a concrete mediation type, since the base cannot be created directly.
 * The first test covers the type names, including the throw for combined flags. The second covers
 * defaults, revenue cleaning with its warnings, and the fields filled from a mediation's ad info.
 */
#include "kit/ads/AbstractAdActionParams.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/testing/LogCapture.h"
#include "kit/ads/AppLovinAdActionParams.h"

using namespace OrvantSDK;

TEST(AdActionParams, AdTypeNames) {
    struct {
        AdType type;
        const char* name;
    } cases[] = {{AdType::None, "None"},
                 {AdType::RewardedVideo, "video"},
                 {AdType::Interstitial, "interstitial"},
                 {AdType::Banner, "banner"}};
    AppLovinAdActionParams p;
    for (auto& c : cases) {
        p.SetAdType(c.type);
        EXPECT_EQ(p.AdTypeName(), c.name);
    }
    // The flags 1 and 2 combine to 3, which has no short name but which ToString can still list in
    // the message.
    p.SetAdType(AdType::RewardedVideo | AdType::Interstitial);
    try {
        (void)p.AdTypeName();
        // Reached only when nothing was thrown; without it a missing exception would let the test
        // pass.
        FAIL() << "a combined type has no name";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Unsupported AdType: RewardedVideo, Interstitial (Parameter 'AdType')");
    }
}

TEST(AdActionParams, DefaultsRevenueFloorAndAppLovinFillers) {
    // Created before the first SetRevenue so that the warnings counted below are captured.
    Engine::Testing::LogCapture log;
    AppLovinAdActionParams p;
    EXPECT_EQ(p.ActionResultType(), AdActionResultType::Error);
    EXPECT_EQ(p.ErrorCode(), 0);
    EXPECT_TRUE(p.ErrorMessage().empty());
    EXPECT_TRUE(p.GetImpressionParameters().is_object() && p.GetImpressionParameters().empty());

    struct {
        double in, kept;
    } revenues[] = {{0.0012, 0.0012},
                    {-0.5, 0.0},
                    {std::numeric_limits<double>::quiet_NaN(), 0.0},
                    {std::numeric_limits<double>::infinity(), 0.0}};
    for (auto& r : revenues) {
        p.SetRevenue(r.in);
        EXPECT_EQ(p.Revenue(), r.kept);
    }
    // NaN and infinity warn once each; -0.5 becomes 0 without a warning, hence 2.
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), 2);

    // The negative revenue shows the two paths apart: the record's own revenue becomes 0, while
    // the impression parameters keep -0.25.
    Engine::Vendor::MaxAdInfo info{"unit-1", "BANNER", "AdMob", "np-9", "main_screen", -0.25};
    Engine::Vendor::MaxSdkConfiguration sdk{"DE"};
    p.SetBaseParameters(info, sdk);
    p.SetImpressionParameters(info, sdk);
    EXPECT_EQ(p.Placement(), "main_screen");
    EXPECT_EQ(p.AdNetworkName(), "AdMob");
    EXPECT_EQ(p.AdFormatName(), "BANNER");
    EXPECT_EQ(p.CountryCode(), "DE");
    EXPECT_EQ(p.Revenue(), 0.0);
    // Comparing the dumped text checks the order of the keys as well as their values.
    EXPECT_EQ(p.GetImpressionParameters().dump(),
              R"({"adUnitId":"unit-1","adFormat":"BANNER","networkName":"AdMob","placement":"main_screen",)"
              R"("revenue":-0.25,"countryCode":"DE","networkPlacement":"np-9"})");
}
