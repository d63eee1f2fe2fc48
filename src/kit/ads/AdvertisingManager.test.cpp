/*
 * Drives the ad manager against scripted mediations and checks the answers a request gets, the
 * show and hide calls that reach a module, and the analytics, log and trace lines left behind. One
 * parameterised suite crosses ad types with conditions, another runs through the ways a
 * full-screen ad can end, and the plain tests tell longer stories. The usual path is to start the
 * manager, load modules by hand, request an ad and then raise the module's events, so the order of
 * those calls is the scenario itself. Record() gathers the answers in the fixture's list, which
 * the checks compare as a whole.
 */
#include "kit/ads/AdvertisingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/LogCapture.h"
#include "kit/ads/AdsTestFixture.h"

using namespace OrvantSDK;
using namespace OrvantSDK::Testing;
using R = AdActionResultType;

namespace {

// CaseName uses these values as indexes into its name table, so a new condition needs a name at
// the same position there.
enum class Condition { Ready, Offline, CmpLock, WebViewLock, NothingReady, FullScreenShowing, NotStarted };

struct ShowCase {
    AdType type;
    Condition condition;
    R answer;  // the answer right after the request (Unknown: none yet)
    // Show calls that the single request under test causes in the module of this type.
    int handedToModule;
};

// Joins type and condition into a test name such as InterstitialOffline. gtest wants these names
// unique and free of spaces and punctuation, so each row has to hold one single ad type.
std::string CaseName(const ::testing::TestParamInfo<ShowCase>& info) {
    static const char* names[] = {"Ready",        "Offline",           "CmpLock",   "WebViewLock",
                                  "NothingReady", "FullScreenShowing", "NotStarted"};
    return ToString(info.param.type) + names[int(info.param.condition)];
}

// Three types times seven conditions give 21 rows. A ready full-screen ad has no answer yet
// because its answer waits for the ad's end, while a ready banner answers Success within the
// request.
std::vector<ShowCase> ShowCases() {
    std::vector<ShowCase> cases;
    for (AdType type : {AdType::Interstitial, AdType::RewardedVideo, AdType::Banner}) {
        bool banner = type == AdType::Banner;
        // A banner request shows a loaded banner even without network, and still answers NoInternet.
        cases.push_back({type, Condition::Ready, banner ? R::Success : R::Unknown, 1});
        cases.push_back({type, Condition::Offline, R::NoInternet, banner ? 1 : 0});
        cases.push_back({type, Condition::CmpLock, R::NotAvailable, 0});
        cases.push_back({type, Condition::WebViewLock, R::NotAvailable, 0});
        cases.push_back({type, Condition::NothingReady, R::NotAvailable, 0});
        cases.push_back({type, Condition::FullScreenShowing, R::NotAvailable, 0});
        cases.push_back({type, Condition::NotStarted, R::NotAvailable, 0});
    }
    return cases;
}

class ShowByType : public AdsTest, public ::testing::WithParamInterface<ShowCase> {
protected:
    // A type that is neither of the two full-screen ones is counted as the banner.
    int Shows(AdType type) {
        if (type == AdType::Interstitial) return int(Interstitial().shows.size());
        if (type == AdType::RewardedVideo) return int(Rewarded().shows.size());
        return int(Banner().shows.size());
    }
};

}  // namespace

// Checks the availability query and the request apart from each other, because they can disagree:
// an offline banner is available and handed to its module, yet its request is answered NoInternet.
TEST_P(ShowByType, AnswersByAvailabilityAndLocks) {
    auto c = GetParam();
    // With a start that ends in Warning the row expects nothing to be available, although the
    // modules are loaded just below.
    StartManager(c.condition == Condition::NotStarted ? InitializationStatus::Warning
                                                      : InitializationStatus::Success);
    // Loading comes before the condition is applied, so the lock, the lost network or the other ad
    // is the one thing that stands in the way of the request.
    if (c.condition != Condition::NothingReady) {
        Interstitial().Load(true);
        Rewarded().Load(true);
        Banner().Load(true);
    }
    switch (c.condition) {
        case Condition::Offline:
            Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
            break;
        case Condition::CmpLock:
            manager->LockAd(c.type, "cmp lock");
            break;
        case Condition::WebViewLock:
            manager->LockAd(c.type, "WebViewLock");
            break;
        case Condition::FullScreenShowing: {
            // The ad on the screen has to be of another type than the requested one: a video for
            // the interstitial row, an interstitial for the video and banner rows. The requested
            // module then stays loaded and its show count untouched.
            AdType other = c.type == AdType::Interstitial ? AdType::RewardedVideo : AdType::Interstitial;
            manager->TryShowAdByModule(other, "other", nullptr);
            // Stops the row if no ad took the screen, since the checks below would then test a
            // different condition.
            ASSERT_TRUE(manager->IsFullScreenAdShowing());
            break;
        }
        default:
            break;
    }
    // Banners do not ask for the network.
    bool available =
        c.condition == Condition::Ready || (c.type == AdType::Banner && c.condition == Condition::Offline);
    EXPECT_EQ(manager->IsAdTypeAvailable(c.type, "placement"), available);
    // Taken after the set-up, so the difference below holds the shows of this one request.
    int before = Shows(c.type);
    manager->TryShowAdByModule(c.type, "placement", Record());
    if (c.answer == R::Unknown)
        EXPECT_TRUE(answers.empty());
    else
        EXPECT_EQ(answers, std::vector<R>{c.answer});
    EXPECT_EQ(Shows(c.type) - before, c.handedToModule);
    if (c.type == AdType::Banner && c.condition == Condition::Ready) {
        Banner().Displayed();  // its opened event does not answer the request again
        EXPECT_EQ(answers, std::vector<R>{R::Success});
        EXPECT_TRUE(manager->IsBannerShowing());
    }
}

INSTANTIATE_TEST_SUITE_P(Ads, ShowByType, ::testing::ValuesIn(ShowCases()), CaseName);

namespace {

// How a full-screen ad ends while a banner is wanted.
struct FullScreenCase {
    // Becomes the test name, so it must be unique and made of letters and digits.
    const char* name;
    AdType type;
    // A plain function pointer, so the lambdas that fill it cannot capture the fixture. They
    // receive it as AdsTest and cast it down to BannerWish, which holds because this table feeds
    // only that suite.
    void (*play)(AdsTest&);
    R answer;
    // 0.6 for a video closed without its reward, because Skip is given only after a half-second
    // wait for a late reward; the other endings need no time.
    float after;  // seconds stepped after the play
};

// A template because the interstitial and rewarded modules are separate types. For a video this is
// a close without a reward, as no reward event is raised in between.
template <class M>
void OpenAndClose(M& module) {
    module.Displayed();
    module.Hidden();
}

class BannerWish : public AdsTest, public ::testing::WithParamInterface<FullScreenCase> {};

// The two failing rows never raise an opened event, yet they must bring the banner back just as a
// normal close does.
std::vector<FullScreenCase> FullScreenCases() {
    return {
        {"InterstitialOpensAndCloses", AdType::Interstitial,
         [](AdsTest& t) { OpenAndClose(static_cast<BannerWish&>(t).Interstitial()); }, R::Success, 0.0f},
        {"InterstitialFailsToOpen", AdType::Interstitial,
         [](AdsTest& t) { static_cast<BannerWish&>(t).Interstitial().FailedToDisplay(); }, R::Error, 0.0f},
        {"VideoClosesWithoutReward", AdType::RewardedVideo,
         [](AdsTest& t) { OpenAndClose(static_cast<BannerWish&>(t).Rewarded()); }, R::Skip, 0.6f},
        {"VideoFailsToOpen", AdType::RewardedVideo,
         [](AdsTest& t) { static_cast<BannerWish&>(t).Rewarded().FailedToDisplay(); }, R::Error, 0.0f},
    };
}

}  // namespace

// The manager remembers a shown banner as a wish: a full-screen ad takes it off the screen, and
// the end of that ad, good or bad, shows it again without a new request.
TEST_P(BannerWish, BannerStepsAsideForAFullScreenAdAndComesBack) {
    auto c = GetParam();
    StartManager();
    Banner().Load(true);
    Interstitial().Load(true);
    Rewarded().Load(true);
    // No callback here, so the list of answers holds nothing but the full-screen ad's.
    manager->TryShowAdByModule(AdType::Banner, "main_screen", nullptr);
    Banner().Displayed();
    ASSERT_TRUE(manager->IsBannerShowing());

    manager->TryShowAdByModule(c.type, "int_win", Record());
    // The banner is gone as soon as the ad is requested, before the play raises any event of that
    // ad.
    EXPECT_FALSE(manager->IsBannerShowing());
    EXPECT_EQ(Banner().hides, 1);
    c.play(*this);
    StepSeconds(c.after);
    EXPECT_EQ(answers, std::vector<R>{c.answer});
    EXPECT_FALSE(manager->IsFullScreenAdShowing());
    EXPECT_TRUE(manager->IsBannerShowing());
    // The second show is the manager's own and repeats the banner's placement, not the "int_win"
    // of the ad in between.
    EXPECT_EQ(Banner().shows, (std::vector<std::string>{"main_screen", "main_screen"}));
}

INSTANTIATE_TEST_SUITE_P(Ads, BannerWish, ::testing::ValuesIn(FullScreenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// NoInternet does not drop the wish: the placement is kept, and the first load shows the banner
// under it.
TEST_F(AdsTest, BannerWantedBeforeItLoadsShowsOnceItLoadsAndAnswersOnce) {
    StartManager();
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    manager->TryShowAdByModule(AdType::Banner, "main_screen", Record());
    EXPECT_EQ(answers, std::vector<R>{R::NoInternet});
    EXPECT_FALSE(manager->IsBannerShowing());

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // No request is made after the network returns, so the load alone must bring the banner up.
    Banner().Load(true);
    EXPECT_TRUE(manager->IsBannerShowing());
    EXPECT_EQ(Banner().shows, std::vector<std::string>{"main_screen"});
    EXPECT_EQ(analytics->Count("Show Banner Success"), 1);  // the load response became its opened event

    // A request while the banner shows is answered once, not again by a later opened event.
    answers.clear();
    manager->TryShowAdByModule(AdType::Banner, "main_screen", Record());
    Banner().Load(true);  // a refresh raises no second opened event
    EXPECT_EQ(answers, std::vector<R>{R::Success});
    // Still 1, because a request for a banner that is already showing does not count as another
    // opening.
    EXPECT_EQ(analytics->Count("Show Banner Success"), 1);

    // Hidden on request; the wish goes with it.
    manager->TryHideAdByModule(AdType::Banner, Record());
    EXPECT_EQ(answers.back(), R::Success);
    EXPECT_FALSE(manager->IsBannerShowing());
    // An unlock is a moment at which a wanted banner comes back, so a banner that stays away here
    // shows that the wish itself is gone.
    manager->UnlockAd(AdType::Banner, "cmp lock");
    EXPECT_FALSE(manager->IsBannerShowing());
}

// Locks with the same reason add up. After lock, lock, unlock one "cmp lock" is left and the
// banner stays hidden; the second unlock empties the list and the banner returns by itself.
TEST_F(AdsTest, BannerLockReasonsCountEachLock) {
    StartManager();
    Banner().Load(true);
    manager->TryShowAdByModule(AdType::Banner, "main_screen", nullptr);
    manager->LockAd(AdType::Banner, "cmp lock");
    manager->LockAd(AdType::Banner, "cmp lock");
    EXPECT_FALSE(manager->IsBannerShowing());
    manager->UnlockAd(AdType::Banner, "cmp lock");
    EXPECT_FALSE(manager->IsBannerShowing());
    EXPECT_EQ(manager->LockReasons(AdType::Banner), std::vector<std::string>{"cmp lock"});
    manager->UnlockAd(AdType::Banner, "cmp lock");
    EXPECT_TRUE(manager->IsBannerShowing());

    // A full-screen lock blocks new requests and leaves a showing ad alone.
    Interstitial().Load(true);
    manager->TryShowAdByModule(AdType::Interstitial, "int_lose", Record());
    // The lock falls between the request and the opened event. The ad was already handed to its
    // module, so it runs to its end and still answers Success.
    manager->LockAd(AdType::Interstitial, "WebViewLock");
    EXPECT_TRUE(manager->IsFullScreenAdShowing());
    Interstitial().Displayed();
    Interstitial().Hidden();
    EXPECT_EQ(answers, std::vector<R>{R::Success});
    // Loaded again so that the lock, which is still held, is what makes the interstitial
    // unavailable.
    Interstitial().Load(true);
    EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::Interstitial, "int_lose"));
}

// A full-screen ad cannot be taken down by request. The hide is answered with Error and a log
// line, while the request that showed the ad stays open and gets its own answer at the close.
TEST_F(AdsTest, HidingAFullScreenAdAnswersErrorAndLeavesItShowing) {
    StartManager();
    Interstitial().Load(true);
    Rewarded().Load(true);
    struct {
        AdType type;
        const char* text;
    } cases[] = {
        {AdType::Interstitial, "Orvant:E: HideInterstitial method for IInterstitial not implemented"},
        {AdType::RewardedVideo, "Orvant:E: HideRewardedVideo method for IRewardedVideo not implemented"}};
    for (auto& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // Separate lists keep the hide answer, given at once, apart from the show answer, given
        // after the ad closes.
        std::vector<R> shown, hidden;
        manager->TryShowAdByModule(c.type, "p", [&](R r) { shown.push_back(r); });
        EXPECT_NO_THROW(manager->TryHideAdByModule(c.type, [&](R r) { hidden.push_back(r); }));
        EXPECT_EQ(hidden, std::vector<R>{R::Error});
        EXPECT_TRUE(manager->IsFullScreenAdShowing());
        EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::Interstitial, "p"));
        bool logged = false;
        // Searched and not indexed, since other lines may stand around it. The log is not cleared
        // between the rounds, which works because the two texts differ.
        for (auto& line : log.Lines()) logged = logged || line.text == c.text;
        EXPECT_TRUE(logged);
        if (c.type == AdType::Interstitial) {
            Interstitial().Displayed();
            Interstitial().Hidden();
        } else {
            Rewarded().Displayed();
            // The reward comes before the close, which makes the answer Success without a wait; a
            // close without it would end in Skip.
            Rewarded().Rewarded();
            Rewarded().Hidden();
        }
        EXPECT_EQ(shown, std::vector<R>{R::Success});
        EXPECT_FALSE(manager->IsFullScreenAdShowing());
    }
}

// Mediations are asked in the order in which they started successfully, not in the order they were
// set up. Here 2 succeeds, 1 fails and then succeeds late, so the order is 2, 1.
TEST_F(AdsTest, AvailabilityWalksTheStartedMediationsInOrder) {
    AddMediation<2>();
    // Resolved and initialised by hand in place of StartManager, so the test decides when and how
    // each mediation answers.
    manager =
        std::static_pointer_cast<AdvertisingManager>(Orvant::ServiceLocator().Resolve<IAdvertisingManager>());
    manager->Initialize();
    Service<2>().Answer(InitializationStatus::Success);
    Service<1>().Answer(InitializationStatus::Failed);
    Service<1>().Answer(InitializationStatus::Success);  // a late start still counts
    EXPECT_EQ(analytics->calls,
              (std::vector<std::string>{"MediationInit Scripted1 1.1", "MediationInit Scripted2 1.2",
                                        "MediationInitSuccess Scripted2", "MediationInitFail Scripted1",
                                        "MediationInitSuccess Scripted1"}));
    // The placement reported as long as no ad of the type has been requested.
    EXPECT_EQ(manager->GetPlacementForAdType(AdType::Interstitial), "Unknown");

    // Scripted2 started first, so it is asked first; with nothing ready both are asked.
    Interstitial<1>().Load(true);
    analytics->calls.clear();
    EXPECT_TRUE(manager->IsAdTypeAvailable(AdType::Interstitial, "int_win"));
    EXPECT_EQ(Interstitial<2>().neededAsked, 1);
    EXPECT_EQ(Interstitial<1>().neededAsked, 1);
    // One entry for each module asked: Scripted2 has nothing loaded, and Unknown marks the ready
    // one in Scripted1, where the walk ends with true.
    EXPECT_EQ(analytics->calls,
              (std::vector<std::string>{"Needed Interstitial NotAvailable", "Needed Interstitial Unknown"}));
    Interstitial<2>().Load(true);
    EXPECT_TRUE(manager->IsAdTypeAvailable(AdType::Interstitial, "int_win"));
    EXPECT_EQ(Interstitial<1>().neededAsked, 1);  // the walk stopped at the first ready one

    // Both modules are ready by now, so only the order decides which of them gets the request.
    manager->TryShowAdByModule(AdType::Interstitial, "int_win", nullptr);
    EXPECT_EQ(Interstitial<2>().shows, std::vector<std::string>{"int_win"});
    EXPECT_TRUE(Interstitial<1>().shows.empty());
    EXPECT_EQ(manager->GetPlacementForAdType(AdType::Interstitial), "int_win");
    EXPECT_EQ(manager->GetService<ScriptedAdService<2>>().get(), &Service<2>());

    log.Clear();
    EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::None, "main_screen"));
    // A combination is refused just like None, because a request must name exactly one type. The
    // three calls leave one log line each.
    EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::Banner | AdType::Interstitial, "main_screen"));
    manager->LockAd(AdType::None, "cmp lock");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "Orvant:E: None is not implemented!");
    EXPECT_EQ(log.Lines()[1].text, "Orvant:E: Interstitial, Banner is not implemented!");
    manager->ValidateIntegration();
    EXPECT_EQ(Service<1>().validations + Service<2>().validations, 2);
}

// Pins the full order of the trace for one rewarded show. The answer comes last, after the close,
// and names the placement again, while the module's own events carry an empty one.
TEST_F(AdsTest, TracesRequestsAnswersAndAdEvents) {
    StartManager();
    Rewarded().Load(true);
    // Drops the lines of the start and the load, so the first one left is the request.
    Driver().ClearTrace();
    manager->TryShowAdByModule(AdType::RewardedVideo, "x2_coins", Record());
    Rewarded().Displayed();
    Rewarded().Rewarded();
    Rewarded().Hidden();
    std::vector<std::string> lines;
    // "result" is read with a default because a request has none yet. The empty text leaves the
    // double space in the first expected line, as an empty placement leaves the trailing space in
    // others.
    for (auto& line : Driver().TraceOf("ad"))
        lines.push_back(line["event"].get<std::string>() + " " + line["type"].get<std::string>() + " " +
                        line.value("result", "") + " " + line["placement"].get<std::string>());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "request RewardedVideo  x2_coins",
                         "needed RewardedVideo Unknown x2_coins",  // the availability check
                         "needed RewardedVideo Unknown x2_coins",  // the controller's own check
                         "opened RewardedVideo Success ",
                         "fully watched RewardedVideo Unknown ",
                         "closed RewardedVideo Success ",
                         "answer RewardedVideo Success x2_coins",
                     }));
}
