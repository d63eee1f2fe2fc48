/*
 * Tests the house banner's visibility and clicks, and how SafeAreaOffset measures the screen and
 * moves elements. The fixture adds static state to that of AdGateTest: the safe area, the
 * first-attempt flag, the screen and the browser, all reset around each test. EnterGameScene and
 * MakeBanner set up the flag and the banner, stepped frames let the hide check act, and the
 * browser's list of opened addresses shows what a click did.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/GameManager.h"
#include "core/ui/UI.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/device/Browser.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/AdGateTestFixture.h"
#include "services/OfflineBannerController.h"
#include "services/OfflineBannerHide.h"
#include "services/SafeAreaOffset.h"

using Jolvo::Testing::AdGateTest;

namespace {

class HouseBannerTest : public AdGateTest {
protected:
    void SetUp() override {
        AdGateTest::SetUp();
        SafeAreaOffset::ResetStatics();
        JolvoManager::GameManager::ResetFirstAttempt();
        Engine::Browser::Reset();
        Engine::Browser::Install();
    }
    // Undoes this fixture's own state first and the base last, the reverse of SetUp. The screen is
    // reset here because a test changes its resolution and safe area.
    void TearDown() override {
        SafeAreaOffset::ResetStatics();
        JolvoManager::GameManager::ResetFirstAttempt();
        Engine::Screen::Reset();
        Engine::Browser::Reset();
        AdGateTest::TearDown();
    }
    // What a game scene's start does to the first-attempt flag.
    static void EnterGameScene() {
        // The flag outlives the object, so creating the manager and destroying it at once is
        // enough. After a reset, the first call leaves FirstAttempt() true and the second makes it
        // false.
        auto* go = Engine::GameObject::Create("GameManager");
        go->AddComponent<JolvoManager::GameManager>();
        Engine::Object::DestroyImmediate(go);
    }
    // The house banner with the given store pages, inactive until its hide check shows it.
    OfflineBannerController& MakeBanner(const std::vector<std::string>& urls) {
        auto* area = Engine::GameObject::CreateWith<Engine::RectTransform>("OfflineBanner");
        auto& controller = area->AddComponent<OfflineBannerController>();
        controller._rt = &dynamic_cast<Engine::RectTransform&>(area->GetTransform());
        for (const auto& url : urls) {
            auto* banner = Engine::GameObject::CreateChild(url, area->GetTransform());
            // Both address members get the same url, so the tests need not care which of them a
            // click uses.
            controller._banners.push_back({banner, "", url, url});
        }
        area->SetActive(false);
        // The hide check sits on an object of its own, so deactivating the banner's area does not
        // deactivate the check that has to show it.
        Engine::GameObject::Create("OfflineBannerHide")->AddComponent<OfflineBannerHide>()._offlineBanner =
            &controller;
        return controller;
    }
};

TEST_F(HouseBannerTest, SafeAreaMeasureAndMoves) {
    // The safe area leaves 100 of 2000 pixels free at the bottom and 100 at the top. Scaled to a
    // height of 1920, each is 100 * 1920 / 2000 = 96.
    Engine::Screen::SetResolution(1080, 2000);
    Engine::Screen::SetSafeArea(Engine::Rect(0, 100, 1080, 1800));
    SafeAreaOffset::Initialize(1920.0f);
    EXPECT_FLOAT_EQ(SafeAreaOffset::BottomUnsafeHeight(), 96.0f);
    EXPECT_FLOAT_EQ(SafeAreaOffset::TopUnsafeHeight(), 96.0f);

    struct Case {
        SafeAreaOffset::ScreenSide side;
        float compensate, bottom, top, moved;
    };
    using Side = SafeAreaOffset::ScreenSide;
    // The expected moves are up for Bottom and down for Top. Compensation shortens the first to 96
    // - 50 = 46 and the third to 80 - 50 = 30. In the second it exceeds the bottom height (120
    // against 96), and in the fourth the bottom height is 0; both expect the full move, 96 and 80.
    for (const Case& c : {Case{Side::Bottom, 50, 96, 80, 46}, Case{Side::Bottom, 120, 96, 80, 96},
                          Case{Side::Top, 50, 96, 80, -30}, Case{Side::Top, 50, 0, 80, -80}}) {
        SafeAreaOffset::SetBottomUnsafeHeight(c.bottom);
        SafeAreaOffset::SetTopUnsafeHeight(c.top);
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Element");
        auto& offset = go->AddComponent<SafeAreaOffset>();
        offset.rt = &dynamic_cast<Engine::RectTransform&>(go->GetTransform());
        offset.side = c.side;
        offset.compensate = c.compensate;
        StepFrame();
        EXPECT_FLOAT_EQ(offset.rt->AnchoredPosition().y, c.moved) << c.compensate << " " << c.bottom;
    }

    // A screen of height 0 measures nothing.
    SafeAreaOffset::ResetStatics();
    // The statics were reset just above because the earlier measurement would otherwise still
    // count as initialised.
    Engine::Screen::SetResolution(1080, 0);
    SafeAreaOffset::Initialize(1920.0f);
    EXPECT_FALSE(SafeAreaOffset::InitializedSize());
}

TEST_F(HouseBannerTest, ShownInTheFirstSceneUntilTheFirstRealBanner) {
    Start();
    EnterGameScene();
    ASSERT_TRUE(JolvoManager::GameManager::FirstAttempt());
    auto& banner = MakeBanner({"market://details?id=a", "https://play.google.com/store/apps/details?id=b"});
    StepFrames(4);
    ASSERT_TRUE(banner.GetGameObject().ActiveSelf());
    // An assertion and not an expectation, because the id is used as an index into _banners below.
    ASSERT_GE(banner.BannedId(), 0);
    // Counts the active children: of the two banners, exactly one may be visible.
    int shown = 0;
    for (auto& info : banner._banners) shown += info.banner->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    banner.ClickHandler();
    EXPECT_EQ(Engine::Browser::Opened(),
              std::vector<std::string>{banner._banners[banner.BannedId()].urlAndroid});

    // The real banner opens: the house banner goes at once, and stays away in the next scene.
    Answer([] { Script::Loaded(Format::Banner, OrvantSDK::Testing::BANNER_ID); });
    ASSERT_TRUE(AdvertisingAdapter::BannerDisplaying());
    EXPECT_FALSE(banner.GetGameObject().ActiveSelf());
    // EnterGameScene is not called again, so the first-attempt flag is still true and the real
    // banner on display is what must keep this one hidden.
    auto& next = MakeBanner({"market://details?id=a"});
    StepFrames(2);
    EXPECT_FALSE(next.GetGameObject().ActiveSelf());
}

TEST_F(HouseBannerTest, HiddenInLaterScenesAndSafeWithBadContent) {
    Start();
    EnterGameScene();
    // The second start clears the first-attempt flag. No real banner has been loaded in this test,
    // so the flag alone must keep the house banner hidden.
    EnterGameScene();  // a restarted level
    EXPECT_FALSE(JolvoManager::GameManager::FirstAttempt());
    auto& later = MakeBanner({"market://details?id=a"});
    StepFrames(2);
    EXPECT_FALSE(later.GetGameObject().ActiveSelf());

    // First scene again (a fresh process): no banners, or an address that is not a store page.
    JolvoManager::GameManager::ResetFirstAttempt();
    EnterGameScene();
    auto& empty = MakeBanner({});
    StepFrames(4);
    // With no banners to choose from the id stays -1, and the click that follows must cope with
    // that.
    EXPECT_EQ(empty.BannedId(), -1);
    empty.ClickHandler();
    auto& unsafe = MakeBanner({"file:///data/data/app/secret"});
    StepFrames(4);
    unsafe.ClickHandler();
    // Covers both clicks at once: neither the empty banner nor the file address may have opened
    // anything since SetUp reset the browser.
    EXPECT_TRUE(Engine::Browser::Opened().empty());
}

}  // namespace
