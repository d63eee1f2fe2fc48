/*
 * Runs the kit's whole start-up on a real facade, with fake modules in place of vendor ones. The
 * modules and the fixture's listeners write into one shared journal, so a single comparison checks
 * the order of installing, starting, ending, reporting and the final event. Each test starts from
 * reset statics and a settings object built in code, then creates the facade and steps frames by
 * hand. Errors are collected separately to show which failures were logged.
 */
#include "kit/core/Orvant.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "kit/core/AbstractModuleInstaller.h"
#include "kit/core/IInitObserver.h"
#include "kit/core/IRoutineRunner.h"
#include "kit/core/IScreenOrientationService.h"

using namespace OrvantSDK;

namespace {
// Points at the running fixture's events, since the fake modules have no access to the fixture. It
// is set in SetUp and null between tests, so a fake module may install or run only within a test.
std::vector<std::string>* journal = nullptr;

// A module that needs `frames` frames to start; it may throw in its routine or refuse to be needed.
template <ModuleType M>
class FakeModule : public AbstractModuleInstaller {
public:
    // Number of NextFrame waits before the module finishes; 0 lets it end without suspending.
    int frames = 0;
    bool needed = true;
    bool throws = false;
    ModuleType Module() const override { return M; }
    Engine::Routine Initialize() override {
        journal->push_back(std::string("start ") + ModuleTypeName(M));
        for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
        // Thrown before the "end" entry and SetIsInitialized, so a failing module leaves only its
        // "start" entry and stays uninitialised.
        if (throws) throw std::runtime_error("vendor SDK crashed");
        journal->push_back(std::string("end ") + ModuleTypeName(M));
        SetIsInitialized(true);
    }

protected:
    // Also requires the core settings, so an "install" entry proves that they had reached the
    // module by then.
    bool IsModuleNeedToBeInstalled() override { return needed && CoreSettings() != nullptr; }
    void InstallModule() override { journal->push_back(std::string("install ") + ModuleTypeName(M)); }
};

class OrvantTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &events;
        // Comes before the settings and the subscription below, because the reset clears both the
        // settings instance and the event's listeners.
        Orvant::ResetStatics();
        auto settings = std::make_shared<Settings>();
        settings->LoggingSettings().SetReleaseBuildLogLevel(LogLevel::Info);
        auto& core = settings->CoreSettings();
        core.SetIsPrivacyPolicyEnabled(false);
        core.SetIsAnalyticsEnabled(false);
        core.SetIsAdvertisingEnabled(false);
        // Makes Awake add and bind the native presenter, which the first test expects to find.
        core.SetUseInAppWebPresenter(false);
        // Must happen before the first ServiceLocator() call, which reads the settings to build
        // its installers.
        Settings::SetInstance(settings);
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Error) errors.emplace_back(text);
        });
        _initialized = Orvant::OnInitialized().Subscribe([this] {
            ++initializedRaised;
            // The text depends on the flag, so the journal shows whether IsInitialized was set
            // before the event was raised.
            events.push_back(Orvant::IsInitialized() ? "OnInitialized (IsInitialized)" : "OnInitialized");
        });
    }
    void TearDown() override {
        Engine::Log::RemoveSink(_sink);
        // Unsubscribed before the reset clears the event; the handler captures this, so it must
        // not outlive the fixture.
        _initialized = {};
        Orvant::ResetStatics();
        journal = nullptr;
        EngineTest::TearDown();
    }
    // The first scene's object, as a scene builder makes it: its creation step runs now.
    Orvant& CreateFacade() { return Engine::GameObject::Create("Orvant")->AddComponent<Orvant>(); }

    std::vector<std::string> events;
    std::vector<std::string> errors;
    int initializedRaised = 0;

private:
    int _sink = 0;
    Engine::Subscription _initialized;
};
}  // namespace

TEST_F(OrvantTest, WithEveryModuleOffTheKitIsInitializedAfterOneFrame) {
    auto& facade = CreateFacade();
    EXPECT_EQ(Orvant::Instance(), &facade);
    EXPECT_FALSE(Orvant::IsInitialized());
    // The creation step bound the support services and the system-browser presenter.
    auto& l = Orvant::ServiceLocator();
    EXPECT_EQ(l.Resolve<Orvant>().get(), &facade);
    EXPECT_NE(l.Resolve<IRoutineRunner>(), nullptr);
    EXPECT_NE(l.Resolve<IScreenOrientationService>(), nullptr);
    EXPECT_NE(Orvant::WebPresenter(), nullptr);
    // The module initialiser's installer waits for the start-up routine.
    EXPECT_EQ(Orvant::ModulesInitializer(), nullptr);

    // One step is enough: Start launches the routine, no module waits, and the wait for the end of
    // the frame finishes within the same step.
    StepFrame();
    EXPECT_TRUE(Orvant::IsInitialized());
    EXPECT_EQ(initializedRaised, 1);
    // The earlier null does not stick, because this accessor resolves anew at each call.
    EXPECT_NE(Orvant::ModulesInitializer(), nullptr);
    // Further frames must not raise the event again.
    StepFrames(3);
    EXPECT_EQ(initializedRaised, 1);
    EXPECT_TRUE(errors.empty());
    // Equal addresses show that the configuration is created once and then kept.
    EXPECT_EQ(&Orvant::Configuration(), &Orvant::Configuration());
}

// Tells two orders apart: installers run in the order they were added here, while modules start in
// ModuleType order. The modules are therefore added in an order that differs from the one they
// start in.
TEST_F(OrvantTest, ModulesRunOneAfterAnotherInModuleTypeOrderThenOnInitializedOnce) {
    auto web = std::make_shared<FakeModule<ModuleType::WebPresenter>>();
    auto privacy = std::make_shared<FakeModule<ModuleType::PrivacyPolicy>>();
    privacy->frames = 3;  // waits for the player
    auto analytics = std::make_shared<FakeModule<ModuleType::Analytics>>();
    analytics->frames = 1;
    auto att = std::make_shared<FakeModule<ModuleType::Att>>();
    att->needed = false;
    // Added by the hooks in the order they ran.
    Orvant::ServiceLocator().AddInstaller(analytics);
    // Awake binds into the locator that already holds the analytics installer, as ServiceLocator()
    // creates it on first use.
    CreateFacade();
    for (auto m : std::initializer_list<std::shared_ptr<AbstractModuleInstaller>>{web, privacy, att})
        Orvant::ServiceLocator().AddInstaller(m);
    int dataReady = 0;
    Engine::Subscription report;

    // The observer is bound by the start-up routine, so it can be resolved only after this step.
    // PrivacyPolicy's three frames keep the run open, which leaves time to subscribe before the
    // report.
    StepFrame();
    auto observer = Orvant::ServiceLocator().Resolve<IInitObserver>();
    ASSERT_NE(observer, nullptr);
    report = observer->OnInitDataReady().Subscribe([&](const IOrvantInitInfo& info) {
        ++dataReady;
        events.push_back("report " + std::to_string(info.ModuleInfos().size()));
    });
    // PrivacyPolicy waits 3 frames and Analytics 1, so 20 is a generous limit that merely stops a
    // stuck run from hanging the test.
    EXPECT_TRUE(Driver().StepUntil([] { return Orvant::IsInitialized(); }, 20));
    StepFrames(2);
    // Analytics starts only after PrivacyPolicy has ended, although it was installed first and
    // needs fewer frames. Att has no entry since it was not needed, so the report counts 3
    // modules, not 4. The report comes before OnInitialized because InitCompleted is called before
    // the event is raised.
    const std::vector<std::string> expected = {"install Analytics",
                                               "install WebPresenter",
                                               "install PrivacyPolicy",
                                               "start PrivacyPolicy",
                                               "end PrivacyPolicy",
                                               "start Analytics",
                                               "end Analytics",
                                               "start WebPresenter",
                                               "end WebPresenter",
                                               "report 3",
                                               "OnInitialized (IsInitialized)"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(initializedRaised, 1);
    EXPECT_EQ(dataReady, 1);
    EXPECT_TRUE(Orvant::ModulesInitializer()->IsModuleInitialized(ModuleType::Analytics));
    EXPECT_FALSE(Orvant::ModulesInitializer()->IsModuleInitialized(ModuleType::Att));

    // The start-up trace names the modules in order with their times.
    std::vector<std::string> modules;
    // The same trace channel also carries the "settings" event written when the locator is
    // created, hence the filter.
    for (auto& line : Driver().TraceOf("startup"))
        if (line["event"] == "module initialized") modules.push_back(line["module"]);
    EXPECT_EQ(modules,
              (std::vector<std::string>{"PrivacyPolicyModule", "AnalyticsModule", "WebPresenterModule"}));

    // A listener that comes late is never called; it reads IsInitialized instead.
    int late = 0;
    auto lateSub = Orvant::OnInitialized().Subscribe([&] { ++late; });
    StepFrames(3);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(Orvant::IsInitialized());
}

TEST_F(OrvantTest, AFailingModuleOrInstallerIsLoggedAndTheStartUpGoesOn) {
    auto broken = std::make_shared<FakeModule<ModuleType::PrivacyPolicy>>();
    // One frame of waiting makes the throw come from a resumed routine rather than from its first
    // step.
    broken->frames = 1;
    broken->throws = true;
    auto web = std::make_shared<FakeModule<ModuleType::WebPresenter>>();
    // The class name matters: the expected error text contains it.
    class ThrowingInstaller : public AbstractServiceInstaller {
    public:
        InstallerPriority Priority() const override { return InstallerPriority::AnalyticsService; }

    protected:
        void Install() override { throw std::runtime_error("missing key"); }
    };
    CreateFacade();
    Orvant::ServiceLocator().AddInstaller(broken);
    Orvant::ServiceLocator().AddInstaller(std::make_shared<ThrowingInstaller>());
    Orvant::ServiceLocator().AddInstaller(web);
    EXPECT_TRUE(Driver().StepUntil([] { return Orvant::IsInitialized(); }, 20));
    EXPECT_EQ(initializedRaised, 1);
    // The web module starts after the broken one, so this shows that the run went on.
    EXPECT_TRUE(web->IsInitialized());
    EXPECT_FALSE(Orvant::ModulesInitializer()->IsModuleInitialized(ModuleType::PrivacyPolicy));
    // The installer accounts for one error and the broken module for two: the engine reports the
    // exception, without the kit's prefix, and the initialiser then reports that the module did
    // not complete.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Orvant:E: Installer ThrowingInstaller failed: missing key");
    EXPECT_EQ(errors[1], "A routine failed: vendor SDK crashed");
    EXPECT_EQ(errors[2], "Orvant:E: PrivacyPolicyModule initialization did not complete.");
}

TEST_F(OrvantTest, KitLinesOfAStartUp) {
    CreateFacade();
    StepFrame();
    std::vector<std::string> kit;
    for (auto& line : Driver().TraceOf("kit")) kit.push_back(line["text"]);
    // With no modules added, the start-up logs just its opening and its closing line.
    ASSERT_EQ(kit.size(), 2u);
    EXPECT_EQ(kit[0], "Orvant:I: Start OrvantSDK initialization");
    // The measured time varies, so only the start of the line is compared; rfind with position 0
    // returns 0 exactly when the text begins with it.
    EXPECT_EQ(kit[1].rfind("Orvant:I: OrvantSDK initialization time ", 0), 0u) << kit[1];
    // The logger is resolved once and kept.
    auto logger = Orvant::Logger();
    EXPECT_EQ(Orvant::Logger(), logger);
}
