/*
 * Exercises the module initialiser's registration and run rules, together with the orientation
 * service, a settings type that has no asset, and template loading. The fixture gives a fresh
 * initialiser a local locator holding an Info-level logger, then records engine log lines as text,
 * so a test can compare a whole sequence of messages. Nothing here starts the facade: a test
 * starts the routine on a bare behaviour and steps frames itself.
 */
#include "kit/core/ModulesInitializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "kit/core/Logger.h"
#include "kit/core/Orvant.h"
#include "kit/core/ResourcesUtility.h"
#include "kit/core/ScreenOrientationService.h"
#include "kit/core/ServiceLocator.h"
#include "kit/core/SingletonSettingsAsset.h"

using namespace OrvantSDK;

namespace {
class TestModule : public IModuleInitializer {
public:
    // Passing true for done makes a module that counts as initialised before the run, which is how
    // the skip rule is reached.
    TestModule(ModuleType type, bool done) : _type(type), _done(done) {}
    bool IsInitialized() const override { return _done; }
    ModuleType Module() const override { return _type; }
    // Without a co_await the routine reaches its end as soon as it is resumed. _done is set on the
    // way, so the run sees the module as complete and logs no error for it.
    Engine::Routine Initialize() override {
        _done = true;
        co_return;
    }

private:
    ModuleType _type;
    bool _done;
};

// Exists because StartCoroutine needs a behaviour to run on.
struct Runner : Engine::Behaviour {};

class ModulesInitializerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        locator.Bind<ILogger>().FromInstance(std::make_shared<Logger>(LogLevel::Info));
        modules = std::make_shared<ModulesInitializer>();
        modules->ResolveDependencies(locator);
        _sink = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view t) { log.emplace_back(t); });
    }
    // The sink goes first because it captures this; lines logged during the reset then no longer
    // reach the fixture.
    void TearDown() override {
        Engine::Log::RemoveSink(_sink);
        Orvant::ResetStatics();  // the missing-asset warning went through the kit's logger
        EngineTest::TearDown();
    }
    ServiceLocator locator;
    std::shared_ptr<ModulesInitializer> modules;
    std::vector<std::string> log;

private:
    int _sink = 0;
};
}  // namespace

TEST_F(ModulesInitializerTest, RegistrationRulesAndSkippedModules) {
    EXPECT_TRUE(modules->AddInitializer(std::make_shared<TestModule>(ModuleType::WebPresenter, false)));
    EXPECT_TRUE(modules->AddInitializer(std::make_shared<TestModule>(ModuleType::Analytics, true)));
    // Refused although it is a different object: registration is keyed by ModuleType, so the first
    // WebPresenter stays.
    EXPECT_FALSE(modules->AddInitializer(std::make_shared<TestModule>(ModuleType::WebPresenter, false)));
    EXPECT_FALSE(modules->AddInitializer(nullptr));
    std::vector<ModuleType> raised;
    auto sub = modules->OnModuleInitialized().Subscribe([&](ModuleType t) { raised.push_back(t); });

    auto& runner = Engine::GameObject::Create("kit")->AddComponent<Runner>();
    auto handle = runner.StartCoroutine(modules->InitializeAllModules());
    EXPECT_FALSE(handle.IsRunning()) << "modules that end at once end the run in the same frame";
    EXPECT_EQ(raised, std::vector<ModuleType>{ModuleType::WebPresenter})
        << "an initialised module is skipped";
    EXPECT_TRUE(modules->IsModuleInitialized(ModuleType::WebPresenter));
    EXPECT_FALSE(modules->IsModuleInitialized(ModuleType::Advertising));
    // Advertising was never registered, so this refusal comes from the finished run and not from
    // the duplicate rule.
    EXPECT_FALSE(modules->AddInitializer(std::make_shared<TestModule>(ModuleType::Advertising, false)));
    // The order follows the calls: duplicate, null, run, late registration. Analytics leaves no
    // line because it was already initialised.
    const std::vector<std::string> expected = {
        "Orvant:E: WebPresenter initializer already added!",
        "Orvant:E: Initializer cannot be null.",
        "Orvant:I: WebPresenterModule Initialization",
        "Orvant:E: Cannot add module initializer, when modules already initialized.",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(ModulesInitializerTest, OrientationThenSizeChangesAreReportedAfterTheFrame) {
    auto& service = Engine::GameObject::Create("kit")->AddComponent<ScreenOrientationService>();
    std::vector<std::string> seen;
    auto a = service.OnOrientationChanged().Subscribe(
        [&](Engine::ScreenOrientation o) { seen.push_back("orientation " + std::to_string(int(o))); });
    auto b = service.OnScreenSizeChanged().Subscribe([&](Engine::Vector2 size) {
        seen.push_back("size " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
    });
    // A frame without changes must stay silent, so the starting orientation and size do not count
    // as a change.
    StepFrame();
    EXPECT_TRUE(seen.empty());
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Engine::Screen::SetResolution(1920, 1080);
    StepFrame();
    // Both changes were made within one frame, and orientation is reported first. The casts to int
    // keep decimals out of the expected text.
    EXPECT_EQ(seen, (std::vector<std::string>{"orientation 3", "size 1920x1080"}));
    // Another frame with the same values adds nothing, so the count stays at 2.
    StepFrame();
    EXPECT_EQ(seen.size(), 2u);
}

namespace {
// Its bare class name, without a namespace, doubles as the asset's file name.
class RemoteDefaults {
public:
    int value = 1;
    void Read(const nlohmann::json& j, SettingsReader& r) { r.Int(j, "value", value); }
};
struct Popup : Engine::Behaviour {};
}  // namespace

TEST_F(ModulesInitializerTest, SettingsAssetsByTypeNameAndTemplates) {
    // No such asset under content/resources: defaults, with a warning.
    EXPECT_EQ(SingletonSettingsAsset<RemoteDefaults>::FileName(), "RemoteDefaults");
    EXPECT_FALSE(SingletonSettingsAsset<RemoteDefaults>::DoesInstanceExist());
    EXPECT_EQ(SingletonSettingsAsset<RemoteDefaults>::Instance().value, 1);
    SingletonSettingsAsset<RemoteDefaults>::Reset();

    Logger logger(LogLevel::Info);
    Engine::Templates::Register("Orvant/PrivacyPopup", [](Engine::Scene& s) {
        auto* go = Engine::GameObject::Create("PrivacyPopup", &s);
        go->AddComponent<Popup>();
        return go;
    });
    // Drops what the settings checks logged, so the comparison below covers just the two template
    // loads.
    log.clear();
    EXPECT_NE(ResourcesUtility::LoadAndInstantiateTemplate<Popup>("Orvant/PrivacyPopup", nullptr, &logger),
              nullptr);
    // An unregistered path gives null and an error naming both the component type and the path.
    EXPECT_EQ(ResourcesUtility::LoadAndInstantiateTemplate<Popup>("Orvant/Missing", nullptr, &logger),
              nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"Orvant:I: PrivacyPopup",
                                             "Orvant:E: No template of Popup found at path Orvant/Missing"}));
}
