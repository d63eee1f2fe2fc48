/*
 * Follows an app-state change from the native thread to handlers on the main thread. A pause
 * change triggers the native callback, WaitForCallback sees it arrive without running a frame, and
 * StepFrame then delivers it. That split lets the test check the state between arrival and
 * delivery. The last part checks that nothing is delivered once the listener is gone.
 */
#include "kit/core/AppState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/device/NativeAppStateListener.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "kit/core/AppStateListenerAndroid.h"
#include "kit/core/Orvant.h"

using namespace OrvantSDK;

namespace {
class AppStateTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvant::ResetStatics();
        // Gives each test a default-built settings object, so no settings asset has a say in the
        // result.
        Settings::SetInstance(std::make_shared<Settings>());
    }
    void TearDown() override {
        // The kit's statics are dropped while the engine fixture is still up.
        Orvant::ResetStatics();
        EngineTest::TearDown();
    }
    // Waits (in real time) for the native thread to have called back.
    static bool WaitForCallback(const AppStateListenerAndroid& listener, double after) {
        // Polls up to 2000 times with a 1 ms sleep, so it gives up after two seconds or a little
        // more. No frame is stepped here, which keeps the delivery queued.
        for (int i = 0; i < 2000; ++i) {
            if (listener.LastCallbackTime() > after) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};
}  // namespace

TEST_F(AppStateTest, NativeCallbackFromItsThreadReachesTheMainThreadOnTheNextFrame) {
    EXPECT_FALSE(AppState::SubscribeOnBackground([] {}).Active()) << "no listener before Initialize";
    auto* kit = Engine::GameObject::Create("Orvant");
    AppState::Initialize(*kit);
    AppState::Initialize(*kit);  // later calls do nothing
    EXPECT_EQ(Engine::NativeAppStateListener::LiveCount(), 1);
    auto* listener = dynamic_cast<AppStateListenerAndroid*>(AppState::Listener());
    ASSERT_NE(listener, nullptr);

    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    // Combined with each handler's own check, so a single call on another thread leaves it false
    // for good.
    bool onMainThread = true;
    auto bg = AppState::SubscribeOnBackground([&] {
        seen.push_back("background");
        onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    });
    auto fg = AppState::SubscribeOnForeground([&] {
        seen.push_back("foreground");
        onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    });

    StepFrame();
    // The exact comparison below relies on the engine's clock standing still until the next
    // StepFrame.
    double sentAt = Engine::Time::RealtimeSinceStartup();
    Engine::Application::SetPause(true);  // the phone goes to the background
    // -1 is the stored time before any callback, so any real arrival time passes.
    ASSERT_TRUE(WaitForCallback(*listener, -1.0));
    EXPECT_DOUBLE_EQ(listener->LastCallbackTime(), sentAt) << "the time is taken when the callback arrives";
    EXPECT_TRUE(seen.empty()) << "nothing is raised on the native thread";

    StepFrame();
    EXPECT_EQ(seen, std::vector<std::string>{"background"});
    // The first arrival becomes the threshold, so the second wait cannot be satisfied by the old
    // callback.
    double first = listener->LastCallbackTime();
    Engine::Application::SetPause(false);
    ASSERT_TRUE(WaitForCallback(*listener, first));
    StepFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_TRUE(onMainThread);

    // Dropping the listener stops its native thread; a callback posted but not yet run is dropped.
    Engine::NativeAppStateListener::NotifyAll(false);
    AppState::Reset();
    EXPECT_EQ(Engine::NativeAppStateListener::LiveCount(), 0);
    // Runs the frame in which the dropped event would have been delivered; the two entries seen so
    // far must stay two.
    StepFrame();
    EXPECT_EQ(seen.size(), 2u);
}
