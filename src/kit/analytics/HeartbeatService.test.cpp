/*
 * Drives the heartbeat service and its counter frame by frame and checks the text that a listener
 * finally sends. The tests start collecting with or without a listener, change touches, focus and
 * pause between frames, and read the journal once ten focused seconds are up. Because the frames
 * have fixed lengths, the sums in the expected records can be worked out by hand.
 */
#include "kit/analytics/HeartbeatService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "kit/analytics/AnalyticsManagerSettings.h"
#include "kit/analytics/RecordingAnalytics.h"
#include "kit/analytics/UserAnalyticsInfo.h"
#include "kit/analytics/ZeptrixHeartbeats.h"
#include "kit/core/Orvant.h"

using namespace OrvantSDK;

namespace {

class HeartbeatTest : public Testing::AnalyticsTest {
protected:
    // The settings must be bound with 10 s and the parent object before collecting starts, or the
    // service would fall back to 30 s and the frame counts below would end too early.
    void SetUp() override {
        AnalyticsTest::SetUp();
        auto& locator = Orvant::ServiceLocator();
        parent = Engine::GameObject::Create("AnalyticsManager");
        locator.Bind<IAnalyticsManagerSettings>().FromInstance(
            std::make_shared<AnalyticsManagerSettings>(false, false, 10.0f, parent));
        locator.Bind<IUserAnalyticsInfo>().AsSingleton<UserAnalyticsInfo>(false);
        locator.Bind<HeartbeatCurrentValues>().AsSingleton<HeartbeatCurrentValues>();
        service = std::make_shared<HeartbeatService>();
        service->ResolveDependencies(locator);
    }
    void TearDown() override {
        // The service goes first, so its Dispose leaves the counter before the base fixture's
        // teardown begins.
        service.reset();
        AnalyticsTest::TearDown();
    }
    void Listen() {
        service->RegisterHeartbeatListener(std::make_shared<ZeptrixHeartbeats>(Backend("Zeptrix")));
    }

    Engine::GameObject* parent = nullptr;
    std::shared_ptr<HeartbeatService> service;
};
}  // namespace

TEST_F(HeartbeatTest, WithoutAListenerNothingIsMeasured) {
    service->StartCollecting();
    EXPECT_FALSE(service->IsCollectingEnabled());
    EXPECT_EQ(service->Counter(), nullptr);
    EXPECT_EQ(Engine::GameObject::Find(HeartbeatService::CounterObjectName), nullptr);
}

// Focused time is 0.5 s idle, 4 frames (2 s) with touches and 15 frames (7.5 s) idle, so tt is 2
// and tnt is 8. The 6 unfocused frames put 3 s in tog, which makes ta 13.
TEST_F(HeartbeatTest, HeartbeatsFallDueAfterTheFocusedIntervalWithTouchesAndOutsideTime) {
    Listen();
    service->AddCurrencyIncome("coins", 5);  // before collecting: dropped
    service->StartCollecting();
    ASSERT_NE(service->Counter(), nullptr);
    EXPECT_EQ(&service->Counter()->GetGameObject().GetTransform().Parent()->GetGameObject(), parent);
    service->StartCollecting();  // again: the same counter
    EXPECT_EQ(parent->GetTransform().ChildCount(), 1);

    const float dt = 0.5f;
    StepFrame(dt);  // no finger
    Engine::Input::PointerDown(0, {100, 100});
    Engine::Input::PointerDown(1, {500, 500});
    StepFrame(dt);                              // two touches begin
    Engine::Input::PointerMove(0, {208, 100});  // a tenth of the width
    Engine::Input::PointerMove(1, {500, 692});  // a tenth of the height
    StepFrame(dt);
    StepFrame(dt);  // held without moving
    Engine::Input::PointerUp(0);
    Engine::Input::PointerUp(1);
    StepFrame(dt);
    Engine::Application::SetFocus(false);
    StepFrames(6, dt);  // outside the game: "tog" only, the period does not advance
    Engine::Application::SetFocus(true);
    StepFrames(14, dt);
    EXPECT_TRUE(journal.empty()) << "9.5 s of focused time";
    StepFrame(dt);
    ASSERT_EQ(journal.size(), 1u);
    // Released fingers still count in the frame they lift; 10 s focused, 3 s outside.
    EXPECT_EQ(journal[0],
              R"(Zeptrix: heartbeat {"d":0.2,"tt":2,"tnt":8,"tog":3,"ta":13,"tc":2,"so":"Portrait",)"
              R"("bl":0.8,"bs":"Discharging"})")
        << "no currency data: no vc, vg, vs or va";

    // The next period starts afresh, with the game's currencies and actions of its own.
    Take();
    // The sum is rounded after adding: 1.005 twice gives 2.01, while rounding each amount first
    // would give 2 or 2.02.
    service->AddCurrencyIncome("coins", 1.005f);
    service->AddCurrencyIncome("coins", 1.005f);
    service->AddCurrencyExpense("hammers", 3);
    service->AddGameSpecificAction("jump", 2);
    service->AddGameSpecificAction("jump", 1);
    Orvant::ServiceLocator().Resolve<HeartbeatCurrentValues>()->Add("coins", [] { return 12.5f; });
    // Twenty idle frames of 0.5 s fill the whole 10 s, so no time is carried over from the last
    // period.
    StepFrames(20, dt);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0],
              R"(Zeptrix: heartbeat {"d":0,"tt":0,"tnt":10,"tog":0,"ta":10,"tc":0,"so":"Portrait","bl":0.8,)"
              R"("bs":"Discharging","vc":{"coins":12.5},"vg":{"coins":2.01},"vs":{"hammers":3},)"
              R"("va":{"jump":3}})");
}

TEST_F(HeartbeatTest, APauseCountsAsOutsideTimeForOneFrame) {
    Listen();
    service->StartCollecting();
    StepFrame(1.0f);
    // Resuming before the next frame does not take the pause mark back; Update clears it after
    // booking that frame as outside time. The focused frames are 1 + 8 + 1 = 10 s, and the paused
    // second makes tog 1 and ta 11.
    Engine::Application::SetPause(true);
    Engine::Application::SetPause(false);
    StepFrame(1.0f);  // paused since the last frame
    StepFrames(8, 1.0f);
    ASSERT_EQ(journal.size(), 0u) << "9 s focused";
    StepFrame(1.0f);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_NE(journal[0].find(R"("tog":1,"ta":11)"), std::string::npos) << journal[0];
}
