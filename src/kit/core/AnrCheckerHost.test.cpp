#include "kit/core/AnrCheckerHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/NativeAnrChecker.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "kit/core/CheckerSettingsSO.h"

using namespace OrvantSDK;
using Engine::NativeAnrChecker;

namespace {
class AnrCheckerTest : public Engine::Testing::EngineTest {
protected:
    Engine::Testing::LogCapture log;
};

TEST_F(AnrCheckerTest, EachHostStartsItsOwnWatchdogWithTheGamesValuesAndJoinsItWhenDestroyed) {
    auto* first = Engine::GameObject::Create("Anr1");
    auto& host1 = first->AddComponent<AnrCheckerHost>();
    EXPECT_EQ(AnrCheckerHost::Instance(), &host1);
    auto& host2 = Engine::GameObject::Create("Anr2")->AddComponent<AnrCheckerHost>();
    EXPECT_EQ(AnrCheckerHost::Instance(), &host2);
    // Each host adds a creation entry and a start; the production level appears as 1 because the
    // enum is passed as an int.
    EXPECT_EQ(NativeAnrChecker::Journal(),
              (std::vector<std::string>{"1500 3500 800 1 true", "start", "1500 3500 800 1 true", "start"}));
    EXPECT_EQ(NativeAnrChecker::LiveCount(), 2);
    Engine::Object::Destroy(first);
    // The count is checked after a frame has run, so that the requested destruction has been
    // carried out; it falls from 2 to 1.
    StepFrame();
    EXPECT_EQ(NativeAnrChecker::LiveCount(), 1);
    EXPECT_EQ(AnrCheckerHost::Instance(), &host2);
}

TEST_F(AnrCheckerTest, AStalledMainThreadIsSeenOnceAndAnAnsweringOneIsNot) {
    // Short intervals so the test runs quickly; killing is never allowed in tests.
    AnrChecker checker(CheckerSettings(10, 40, 20, AnrLogLevel::Production, true));
    checker.StartChecking();
    // Thirty rounds with a 2 ms sleep last at least 60 ms, longer than the 40 ms timeout, so a
    // watchdog that missed the answers would have had time to report.
    for (int i = 0; i < 30; ++i) {
        StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(NativeAnrChecker::Detections(), 0);
    // No frame runs: the watchdog's tick is not answered.
    EXPECT_TRUE(NativeAnrChecker::WaitForDetections(1, 10.0));
    // Another 100 ms without a frame is more than two timeouts; the count staying at 1 shows that
    // one stall is reported once.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(NativeAnrChecker::Detections(), 1);
    StepFrame();
    checker.StopChecking();
    EXPECT_EQ(NativeAnrChecker::Journal().back(), "stop");
}

TEST_F(AnrCheckerTest, TheSettingsAssetIsLoadedByPath) {
    CheckerSettingsSO::Reset();
    ASSERT_NE(CheckerSettingsSO::Instance(), nullptr);
    EXPECT_EQ(CheckerSettingsSO::Path(), "AnrChecker/AnrCheckerSettings");
    const auto& s = CheckerSettingsSO::Instance()->Settings();
    EXPECT_EQ(s.CheckInterval, 1500);
    // This matches the 2000 ms default, not the 3500 ms that the host passes.
    EXPECT_EQ(s.CheckTimeout, 2000);
    EXPECT_EQ(s.HealthCheckTimeout, 800);
    EXPECT_EQ(s.LogLevel, AnrLogLevel::Production);
    EXPECT_TRUE(s.UseAutoKilling);
    CheckerSettingsSO::Reset();
}

}  // namespace
