/*
 * Checks the overall result, the order of callbacks and the list of available services, using fake
 * services that answer when a test tells them to. Each fake writes its priority to a shared list
 * as it starts, and the fixture points that list at its own vector before each test. A manager
 * subclass records its callbacks as text, while the fixture's subscription gathers the reported
 * results. The last test leaves the manager aside and times a service through InitObserver.
 */
#include "kit/core/ServicesInitializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "kit/core/AbstractInitializable.h"
#include "kit/core/InitObserver.h"
#include "kit/core/Logger.h"

using namespace OrvantSDK;

namespace {
// Must point at a live vector before a Service starts, since its Initialize writes through it.
std::vector<int>* started = nullptr;

class Service : public AbstractInitializable {
public:
    explicit Service(int priority) : _priority(priority) {}
    int Priority() const override { return _priority; }
    void Initialize(bool isTrackingEnabled) override {
        AbstractInitializable::Initialize(isTrackingEnabled);
        started->push_back(_priority);
    }
    void Answer(InitializationStatus status) { InvokeOnServiceInitialized(status); }

private:
    int _priority;
};

class Manager : public ServicesInitializer {
public:
    std::vector<std::string> calls;

protected:
    void BeforeInitializationCallback(InitializationStatus s) override {
        calls.push_back(std::string("before ") + InitializationStatusName(s));
    }
    void AfterInitializationCallback(InitializationStatus s) override {
        calls.push_back(std::string("after ") + InitializationStatusName(s));
    }
};

class ServicesInitializerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        started = &order;
        _sub = manager.OnInitialized().Subscribe([this](InitializationStatus s) { reports.push_back(s); });
    }
    std::vector<int> order;
    std::vector<InitializationStatus> reports;
    Manager manager;

private:
    // Declared after manager, so it is destroyed first, while the event it is tied to still
    // exists.
    Engine::Subscription _sub;
};
}  // namespace

TEST_F(ServicesInitializerTest, StartsByPriorityAndReportsOnceWhenAllAnswered) {
    auto a = std::make_shared<Service>(2), b = std::make_shared<Service>(0), c = std::make_shared<Service>(1);
    manager.Initialize({a, b, c}, true);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    a->Answer(InitializationStatus::Success);
    b->Answer(InitializationStatus::Failed);
    // a and b have answered but c is still pending, so nothing is reported yet.
    EXPECT_TRUE(reports.empty());
    c->Answer(InitializationStatus::Success);
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Failed});
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"before Failed", "after Failed"}));
    // b was not in the list when it failed, so a and c are what remains.
    EXPECT_EQ(manager.AvailableServices().size(), 2u);
    // Later reports still move the lists, but no second overall report follows.
    b->Answer(InitializationStatus::Success);
    a->Answer(InitializationStatus::Failed);
    EXPECT_EQ(reports.size(), 1u);
    // The list went from a, c to a, c, b and then, with a removed, to c, b: two entries again,
    // with b at index 1.
    EXPECT_EQ(manager.AvailableServices().size(), 2u);
    EXPECT_EQ(manager.AvailableServices()[1], b);
}

TEST_F(ServicesInitializerTest, WarningCountsAsAnsweredAndNoServicesReportsNone) {
    auto a = std::make_shared<Service>(0), b = std::make_shared<Service>(1);
    manager.Initialize({a, b}, false);
    a->Answer(InitializationStatus::Warning);
    // a left the pending list with Warning, so None changes nothing and only b is awaited.
    a->Answer(InitializationStatus::None);
    b->Answer(InitializationStatus::Success);
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Success});
    EXPECT_EQ(manager.AvailableServices(), std::vector<std::shared_ptr<IInitializable>>{b});

    Manager empty;
    std::vector<InitializationStatus> emptyReports;
    auto sub = empty.OnInitialized().Subscribe([&](InitializationStatus s) { emptyReports.push_back(s); });
    empty.Initialize({}, true);
    EXPECT_EQ(emptyReports, std::vector<InitializationStatus>{InitializationStatus::None});
    // The empty path returns before the "after" callback.
    EXPECT_EQ(empty.calls, std::vector<std::string>{"before None"});
    EXPECT_TRUE(empty.IsInitialized());
}

TEST_F(ServicesInitializerTest, TheObserverTimesAServiceFromItsStartToItsFirstRealAnswer) {
    InitObserver observer(std::make_shared<Logger>(LogLevel::Info));
    observer.InitStarted();
    auto s = std::make_shared<Service>(0);
    observer.SubscribeToInitializer(s, ModuleType::Analytics, "zeptrix_init_time");
    observer.SubscribeToInitializer(s, ModuleType::Analytics, "twice");
    StepFrames(2);
    s->Initialize(true);
    StepFrames(3);
    s->Answer(InitializationStatus::None);
    StepFrames(3);
    s->Answer(InitializationStatus::Success);
    s->Answer(InitializationStatus::Success);
    auto& info = observer.ModuleInfos().at(ModuleType::Analytics);
    EXPECT_EQ(info.Name, "AnalyticsModule");
    // Neither the second subscription nor the repeated Success adds a record, and the first name
    // given stays.
    ASSERT_EQ(info.Records.size(), 1u);
    EXPECT_EQ(info.Records[0].Name, "zeptrix_init_time");
    // The two frames before the start do not count; three up to None and three up to the first
    // Success do, giving 6 frames of 1/60 s, or 0.1 s.
    EXPECT_NEAR(info.Records[0].Time, 6.0f / 60.0f, 1e-4f);
    EXPECT_EQ(info.UserDependentTime(), 0.0f);
}
