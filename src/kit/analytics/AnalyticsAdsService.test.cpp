/*
 * Drives the ads service with hand-made event records and compares the text that the recording
 * back-ends write down. The fixture builds a game service and an empty ads service, and each test
 * adds the receivers it needs; an event then runs from the service through a receiver to a
 * back-end, whose line Take hands over. Take also empties the journal, so each check sees just
 * what was sent since the one before. Time comes from a manual clock, which lets the one-minute
 * rule be tested to the second.
 */
#include "kit/analytics/AnalyticsAdsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/storage/PlayerPrefs.h"
#include "kit/ads/IAdActionParams.h"
#include "kit/analytics/AbstractAnalyticsAds.h"
#include "kit/analytics/AnalyticsGameService.h"
#include "kit/analytics/AppMetricaAnalyticsBannerAds.h"
#include "kit/analytics/AppMetricaAnalyticsInterAds.h"
#include "kit/analytics/AppMetricaAnalyticsRewardedAds.h"
#include "kit/analytics/RecordingAnalytics.h"
#include "kit/analytics/ZeptrixAdMediations.h"
#include "kit/analytics/ZeptrixBannerAds.h"
#include "kit/analytics/ZeptrixInterAds.h"
#include "kit/analytics/ZeptrixRewardedAds.h"
#include "kit/core/Orvant.h"

using namespace OrvantSDK;

namespace {

// One ad event's record.
class Params : public IAdActionParams {
public:
    // The enum is written with its namespace because inside this class the plain name AdType means
    // the method below.
    Params(OrvantSDK::AdType type, AdActionResultType result = AdActionResultType::Success,
           std::string placement = "")
        : _type(type), _result(result), _placement(std::move(placement)) {}
    const std::string& MediationName() const override { return _mediation; }
    OrvantSDK::AdType AdType() const override { return _type; }
    AdActionResultType ActionResultType() const override { return _result; }
    int32_t ErrorCode() const override { return _code; }
    const std::string& ErrorMessage() const override { return _message; }
    const std::string& AdNetworkName() const override { return _network; }
    const std::string& AdFormatName() const override { return _empty; }
    const std::string& CountryCode() const override { return _empty; }
    double Revenue() const override { return 0; }
    const std::string& Placement() const override { return _placement; }
    std::string AdTypeName() const override { return ""; }
    const AdImpressionParameters& GetImpressionParameters() const override { return impression; }

    // Returns the record itself, so that an error can be chained onto a temporary in the step
    // table.
    Params& Error(int32_t code, std::string message) {
        _code = code;
        _message = std::move(message);
        return *this;
    }
    // Public, so that a test can fill it before sending. It starts as an empty object, which adds
    // no keys to the event.
    AdImpressionParameters impression = AdImpressionParameters::object();

private:
    OrvantSDK::AdType _type;
    AdActionResultType _result;
    std::string _placement;
    std::string _mediation = "AppLovin";
    std::string _network = "AdMob";
    int32_t _code = 0;
    std::string _message;
    std::string _empty;
};

class AdAnalyticsTest : public Testing::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        game = std::make_shared<AnalyticsGameService>();
        game->ResolveDependencies(Orvant::ServiceLocator());
        ads = std::make_shared<AnalyticsAdsService>();
    }
    void TearDown() override {
        // The receivers hold the game service as a raw pointer. Dropping the ads service first
        // releases them while that pointer is still valid.
        ads.reset();
        game.reset();
        AnalyticsTest::TearDown();
    }
    // Zeptrix's three counting receivers, as its installer registers them.
    void AddZeptrix() {
        // The three receivers share one back-end yet keep separate ad numbers, one receiver per ad
        // type.
        auto zeptrix = Backend("Zeptrix");
        ads->AddAnalyticsAds(std::make_shared<ZeptrixBannerAds>(game.get(), zeptrix), AdType::Banner);
        ads->AddAnalyticsAds(std::make_shared<ZeptrixInterAds>(game.get(), zeptrix), AdType::Interstitial);
        ads->AddAnalyticsAds(std::make_shared<ZeptrixRewardedAds>(game.get(), zeptrix),
                             AdType::RewardedVideo);
    }
    void Clock(double seconds) {
        // The cast is unchecked and relies on the base fixture having installed a ManualClock as
        // the source.
        std::static_pointer_cast<Engine::ManualClock>(Engine::Clock::Source())->Advance(seconds);
    }

    std::shared_ptr<AnalyticsGameService> game;
    std::shared_ptr<AnalyticsAdsService> ads;
};
}  // namespace

// Runs one long sequence in which the steps depend on each other: the receivers keep the ad number
// and the retry count between calls, so inserting, removing or moving a step changes the numbers
// expected later. For an interstitial the number stays 1 from the request to the close and the
// next request carries 2. A rewarded video moves on at its close as well, so the try-show straight
// after it reports 2 without a new request.
TEST_F(AdAnalyticsTest, CountingReceiversNumberAdsAndRetriesPerTypeAndBackEnd) {
    AddZeptrix();
    auto metrica = Backend("AppMetrica");
    ads->AddAnalyticsAds(std::make_shared<AppMetricaAnalyticsInterAds>(game.get(), metrica),
                         AdType::Interstitial);
    ads->AddAnalyticsAds(std::make_shared<AppMetricaAnalyticsBannerAds>(game.get(), metrica), AdType::Banner);
    ads->AddAnalyticsAds(std::make_shared<AppMetricaAnalyticsRewardedAds>(game.get(), metrica),
                         AdType::RewardedVideo);
    using T = AdType;
    using R = AdActionResultType;
    struct Step {
        // A pointer to member lets one loop call a different Send method for each step.
        void (AnalyticsAdsService::*op)(const IAdActionParams&);
        Params params;
        std::vector<std::string> expected;  // Zeptrix's event (AppMetrica sends the same)
    };
    // Error returns a reference to the temporary record, so the copy made by plain auto is needed;
    // a reference would dangle after this statement. The record is used twice below, and the two
    // failures report retry 0 and 1.
    auto failed = Params(T::Interstitial, R::Error).Error(204, "No Fill");
    std::vector<Step> steps = {
        {&AnalyticsAdsService::SendAdRequested,
         Params(T::Interstitial),
         {R"(ad_inter_request {"med":"AppLovin","num":1,"retry":0})"}},
        {&AnalyticsAdsService::SendAdLoadFailed,
         failed,
         {R"(ad_inter_response_error {"med":"AppLovin","num":1,"retry":0,"errcode":204,"errtext":"No Fill"})"}},
        {&AnalyticsAdsService::SendAdLoadFailed,
         failed,
         {R"(ad_inter_response_error {"med":"AppLovin","num":1,"retry":1,"errcode":204,"errtext":"No Fill"})"}},
        {&AnalyticsAdsService::SendAdLoaded,
         Params(T::Interstitial),
         {R"(ad_inter_response {"med":"AppLovin","num":1,"retry":2,"ad_network":"AdMob"})"}},
        {&AnalyticsAdsService::SendAdTryShow,
         Params(T::Interstitial, R::Success, "int_win"),
         {R"(ad_inter_try_show {"med":"AppLovin","num":1,"placement":"int_win"})"}},
        {&AnalyticsAdsService::SendAdShow,
         Params(T::Interstitial, R::Success, "int_win"),
         {R"(ad_inter_show {"med":"AppLovin","num":1,"placement":"int_win"})"}},
        {&AnalyticsAdsService::SendAdClicked,
         Params(T::Interstitial, R::Success, "int_win"),
         {R"(ad_inter_click {"med":"AppLovin","num":1,"placement":"int_win"})"}},
        {&AnalyticsAdsService::SendAdFullyWatched, Params(T::Interstitial, R::Success, "int_win"), {}},
        {&AnalyticsAdsService::SendAdClosed,
         Params(T::Interstitial, R::Success, "int_win"),
         {R"(ad_inter_close {"med":"AppLovin","num":1,"placement":"int_win"})"}},
        {&AnalyticsAdsService::SendAdRequested,
         Params(T::Interstitial),
         {R"(ad_inter_request {"med":"AppLovin","num":2,"retry":0})"}},
        {&AnalyticsAdsService::SendAdShowFailed,
         Params(T::Interstitial, R::NotAvailable, "int_lose").Error(-1, "not ready"),
         {R"(ad_inter_show_error {"med":"AppLovin","num":2,"placement":"int_lose","errcode":-1,"errtext":"not ready"})"}},
        // Banners: each response is the next banner; shown and closed are visibility changes.
        {&AnalyticsAdsService::SendAdRequested,
         Params(T::Banner),
         {R"(ad_banner_request {"med":"AppLovin"})"}},
        {&AnalyticsAdsService::SendAdLoaded,
         Params(T::Banner),
         {R"(ad_banner_response {"med":"AppLovin","num":1,"retry":0,"ad_network":"AdMob"})"}},
        {&AnalyticsAdsService::SendAdLoaded,
         Params(T::Banner),
         {R"(ad_banner_response {"med":"AppLovin","num":2,"retry":0,"ad_network":"AdMob"})"}},
        {&AnalyticsAdsService::SendAdShow,
         Params(T::Banner, R::Success, "main_screen"),
         {R"(ad_banner_visible {"med":"AppLovin","visible":"on","placement":"main_screen"})"}},
        {&AnalyticsAdsService::SendAdClosed,
         Params(T::Banner, R::Success, "main_screen"),
         {R"(ad_banner_visible {"med":"AppLovin","visible":"off","placement":"main_screen"})"}},
        {&AnalyticsAdsService::SendAdTryShow, Params(T::Banner, R::Success, "main_screen"), {}},
        {&AnalyticsAdsService::SendAdNeeded, Params(T::Banner, R::Success, "main_screen"), {}},
        // Rewarded videos count on their own.
        {&AnalyticsAdsService::SendAdLoaded,
         Params(T::RewardedVideo),
         {R"(ad_reward_response {"med":"AppLovin","num":1,"retry":0,"ad_network":"AdMob"})"}},
        {&AnalyticsAdsService::SendAdFullyWatched,
         Params(T::RewardedVideo, R::Success, "coins"),
         {R"(ad_reward_full {"med":"AppLovin","num":1,"placement":"coins"})"}},
        {&AnalyticsAdsService::SendAdClosed,
         Params(T::RewardedVideo, R::Success, "coins"),
         {R"(ad_reward_close {"med":"AppLovin","num":1,"placement":"coins"})"}},
        {&AnalyticsAdsService::SendAdTryShow,
         Params(T::RewardedVideo, R::Success, "coins"),
         {R"(ad_reward_try_show {"med":"AppLovin","num":2,"placement":"coins"})"}},
        // A type nobody registered for is dropped.
        {&AnalyticsAdsService::SendAdRequested, Params(T::None), {}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // Not const, though the records are only read; the step's method is called through its
        // member pointer on the next line.
        auto& s = steps[i];
        ((*ads).*(s.op))(s.params);
        // Zeptrix's line comes first because its receivers were registered first. A step with an
        // empty list demands that both back-ends stay silent, as for a banner's try-show.
        std::vector<std::string> expected;
        for (auto& e : s.expected) expected.push_back("Zeptrix: " + e);
        for (auto& e : s.expected) expected.push_back("AppMetrica: " + e);
        // The comparison is exact, so an additional event fails the step just as a missing one
        // does. The index tells which row of the table went wrong.
        EXPECT_EQ(Take(), expected) << "step " << i;
    }
}

// The receiver starts with the record's mediation name, lays the impression data over it and puts
// its own number last. Hence "med" keeps the first place although its value changes from
// "AppLovin" to "MAX".
TEST_F(AdAnalyticsTest, ImpressionDataFollowsTheMediationAndMayReplaceIt) {
    AddZeptrix();
    Params p(AdType::RewardedVideo);
    // The order of these assignments matters: the keys are expected in the event in the same
    // order.
    p.impression["revenue"] = 0.02;
    p.impression["network"] = "AdMob";
    p.impression["med"] = "MAX";
    p.impression["precision"] = 3;
    ads->SendAdImpressionReceived(p);
    EXPECT_EQ(
        Take(),
        std::vector<std::string>{
            R"(Zeptrix: ad_reward_ilrd {"med":"MAX","revenue":0.02,"network":"AdMob","precision":3,"num":1})"});
}

// A needed event is held back if one with the same placement and cached flag went out no more than
// 60 seconds earlier. The steps build on each other, since the clock and the receiver's memory
// carry over from one check to the next.
TEST_F(AdAnalyticsTest, NeededEventsAreSentOncePerMinutePlacementAndCachedState) {
    AddZeptrix();
    Params missing(AdType::RewardedVideo, AdActionResultType::NotAvailable, "coins");
    Params cached(AdType::RewardedVideo, AdActionResultType::Success, "coins");
    Params other(AdType::RewardedVideo, AdActionResultType::NotAvailable, "skin");
    const std::string notCached =
        R"(Zeptrix: ad_reward_needed {"med":"AppLovin","num":1,"ad_in_cache":0,"placement":"coins"})";
    // The queries come at 0, 20 and 40 seconds, and the last advance brings the clock to 60. Only
    // the first is sent.
    for (int i = 0; i < 3; ++i) {
        ads->SendAdNeeded(missing);
        Clock(20);
    }
    EXPECT_EQ(Take(), std::vector<std::string>{notCached}) << "three queries within a minute";
    // Sent at second 60. A different placement has its own memory and leaves the one of "coins"
    // alone.
    ads->SendAdNeeded(other);
    EXPECT_EQ(Take().size(), 1u) << "another placement counts on its own";
    // Also at second 60, for the old placement: the flag going from 0 to 1 is enough to send
    // again, and this event starts a new minute.
    ads->SendAdNeeded(cached);
    EXPECT_EQ(
        Take(),
        std::vector<std::string>{
            R"(Zeptrix: ad_reward_needed {"med":"AppLovin","num":1,"ad_in_cache":1,"placement":"coins"})"})
        << "the cached flag changed";
    // Second 120, which is 60 after the last event sent. The limit itself still counts as inside,
    // so a comparison that let 60 through would fail here.
    Clock(60);
    ads->SendAdNeeded(cached);
    EXPECT_TRUE(Take().empty()) << "exactly 60 s later is still within the minute";
    // Second 121. The suppressed query a second ago did not restart the minute; otherwise this one
    // would be held back too.
    Clock(1);
    ads->SendAdNeeded(cached);
    EXPECT_EQ(Take().size(), 1u) << "61 s after the last one sent";
    ads->SendAdNeeded(cached);
    EXPECT_TRUE(Take().empty());
    // The level event goes to the game service that the receivers were given, and it clears their
    // memory although no time has passed.
    game->NotifyLevelStart(3, "Level_03", nullptr);
    ads->SendAdNeeded(cached);
    EXPECT_EQ(Take().size(), 1u) << "a level event forgets the needed events";
    // The wall clock going back does not repeat one.
    std::static_pointer_cast<Engine::ManualClock>(Engine::Clock::Source())
        ->SetUtc(Engine::DateTime(2020, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
    // Suppression uses monotonic time, so setting the date back changes nothing: the event sent
    // just before still blocks this one.
    ads->SendAdNeeded(cached);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AdAnalyticsTest, FullyWatchedCountsAreSavedBeforeReceiversSeeThemAndSurviveARestart) {
    // A receiver that asks the service for the count from inside the event, which shows that the
    // count is raised before the receivers are called.
    struct CountReader : AbstractAnalyticsAds {
        explicit CountReader(AnalyticsAdsService* s) : service(s) {}
        void SendAdFullyWatched(const IAdActionParams& p) override {
            seen.push_back(service->GetFullViewsCount(p.AdType()));
        }
        AnalyticsAdsService* service;  // not owned: the service owns its receivers
        std::vector<int> seen;
    };
    auto reader = std::make_shared<CountReader>(ads.get());
    ads->AddAnalyticsAds(reader, AdType::Interstitial);
    // The same object may be added again because duplicates are refused within one ad type only.
    ads->AddAnalyticsAds(reader, AdType::RewardedVideo);
    ads->SendAdFullyWatched(Params(AdType::Interstitial));
    ads->SendAdFullyWatched(Params(AdType::Interstitial));
    ads->SendAdFullyWatched(Params(AdType::RewardedVideo));
    ads->SendAdFullyWatched(Params(AdType::Banner));  // counts nothing
    // Two interstitial views read 1 and 2, then the rewarded video reads 1 from its own counter.
    // The banner view adds no entry, as the reader is not registered for banners.
    EXPECT_EQ(reader->seen, (std::vector<int>{1, 2, 1}));
    EXPECT_THROW(ads->GetFullViewsCount(AdType::Banner), std::invalid_argument);

    // The counts reach the file at the quit (not at each view), and a new run reads them.
    Engine::Application::Quit();
    // A new service alone would prove little, since a service keeps no count in itself. With the
    // loaded values dropped as well, the numbers below have to come from what the quit wrote.
    Engine::PlayerPrefs::Abandon();
    auto next = std::make_shared<AnalyticsAdsService>();
    EXPECT_EQ(next->GetFullViewsCount(AdType::Interstitial), 2);
    EXPECT_EQ(next->GetFullViewsCount(AdType::RewardedVideo), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AnalyticsAdsService::RewardedVideoWatchedCountKey), 1);
}

// The mediation receiver is given its back-end directly, with no game service and no ad number.
// The version goes out with the start of initialisation; the failure carries the mediation's name
// alone.
TEST_F(AdAnalyticsTest, MediationEventsReachEveryMediationReceiver) {
    ads->AddAnalyticsAdMediations(std::make_shared<ZeptrixAdMediations>(Backend("Zeptrix")));
    ads->SendMediationInit("AppLovin", "12.1");
    ads->SendMediationInitFail("AppLovin");
    EXPECT_EQ(Take(), (std::vector<std::string>{R"(Zeptrix: med_sdk_init {"med":"AppLovin","ver":"12.1"})",
                                                R"(Zeptrix: med_sdk_init_error {"med":"AppLovin"})"}));
}
