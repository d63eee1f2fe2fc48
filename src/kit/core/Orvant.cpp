/*
 * Holds the kit's static state and drives its start-up. The state lives in one function-local
 * object that the static accessors read and partly fill on first use. Awake binds the support
 * components in the locator; Start then launches a routine that runs the installers, then the
 * modules, and finally raises the initialised event. ResetStatics clears that state, listeners
 * included, so anything subscribed before it must subscribe again.
 */
#include "kit/core/Orvant.h"

#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "kit/core/AppEventsDispatcher.h"
#include "kit/core/AppState.h"
#include "kit/core/AppUtility.h"
#include "kit/core/InitObserver.h"
#include "kit/core/LoggerInstaller.h"
#include "kit/core/MainThreadDispatcher.h"
#include "kit/core/ModulesInitializerInstaller.h"
#include "kit/core/RoutineRunner.h"
#include "kit/core/ScreenOrientationService.h"
#include "kit/core/ScreenUtility.h"
#include "kit/core/SettingsInstaller.h"
#include "kit/web/NativeWebPresenter.h"

namespace OrvantSDK {
namespace {
struct Statics {
    Engine::Event<> onInstanceCreated;
    Engine::Event<> onInitialized;
    // A Ref does not own the component, so Instance() gives null once its object is destroyed.
    Engine::Ref<Orvant> instance;
    std::unique_ptr<OrvantSDK::Configuration> configuration;
    std::shared_ptr<OrvantSDK::ServiceLocator> serviceLocator;
    std::shared_ptr<ILogger> logger;
    std::shared_ptr<IWebPresenter> webPresenter;
    bool isInitialized = false;
};
// Built at the first call, so a static object in another source file can subscribe to the events
// whatever the initialisation order.
Statics& S() {
    static Statics s;
    return s;
}
}  // namespace

Engine::Event<>& Orvant::OnInstanceCreated() {
    return S().onInstanceCreated;
}
Engine::Event<>& Orvant::OnInitialized() {
    return S().onInitialized;
}
Orvant* Orvant::Instance() {
    return S().instance.Get();
}
bool Orvant::IsInitialized() {
    return S().isInitialized;
}
OrvantSDK::Settings& Orvant::Settings() {
    return OrvantSDK::Settings::Instance();
}

OrvantSDK::Configuration& Orvant::Configuration() {
    if (!S().configuration) S().configuration = std::make_unique<OrvantSDK::Configuration>();
    return *S().configuration;
}

OrvantSDK::ServiceLocator& Orvant::ServiceLocator() {
    auto& s = S();
    if (!s.serviceLocator) {
        auto locator = std::make_shared<OrvantSDK::ServiceLocator>();
        // Stored before the settings are read and the installers are added, so a nested call to
        // ServiceLocator() finds this locator instead of building a second one.
        s.serviceLocator = locator;
        auto& settings = OrvantSDK::Settings::Instance();
        // Which keys and ids are set (never their values).
        Engine::Trace::Write("startup", {{"event", "settings"}, {"keys", settings.DescribeKeys()}});
        locator->AddInstaller(std::make_shared<LoggerInstaller>(settings.Share(settings.LoggingSettings())));
        locator->AddInstaller(std::make_shared<SettingsInstaller>(settings.shared_from_this()));
        // Adding it binds nothing yet: ModulesInitializer() gives null until Initialize calls
        // ProcessInstallers.
        locator->AddInstaller(std::make_shared<ModulesInitializerInstaller>());
    }
    return *s.serviceLocator;
}

std::shared_ptr<ILogger> Orvant::Logger() {
    if (!S().logger) S().logger = ServiceLocator().Resolve<ILogger>();
    return S().logger;
}

std::shared_ptr<IWebPresenter> Orvant::WebPresenter() {
    // A null result is not kept, so asking before a presenter is bound does not stop a later call
    // from finding it.
    if (!S().webPresenter) S().webPresenter = ServiceLocator().Resolve<IWebPresenter>();
    return S().webPresenter;
}

std::shared_ptr<IModulesInitializer> Orvant::ModulesInitializer() {
    return ServiceLocator().Resolve<IModulesInitializer>();
}

void Orvant::ResetStatics() {
    AppState::Reset();
    auto& s = S();
    // Disposed explicitly, since a shared pointer held elsewhere could keep the locator alive
    // after the reset below.
    if (s.serviceLocator) s.serviceLocator->Dispose();
    s.serviceLocator.reset();
    s.logger.reset();
    s.webPresenter.reset();
    s.configuration.reset();
    s.instance.Reset();
    s.isInitialized = false;
    s.onInstanceCreated.Clear();
    s.onInitialized.Clear();
    OrvantSDK::Settings::SetInstance(nullptr);
}

void Orvant::Awake() {
    S().instance = Engine::Ref<Orvant>(this);
    auto& go = GetGameObject();
    auto& dispatcher = go.AddComponent<MainThreadDispatcher>();
    auto& events = go.AddComponent<AppEventsDispatcher>();
    auto& runner = go.AddComponent<RoutineRunner>();
    auto& orientation = go.AddComponent<ScreenOrientationService>();

    auto& locator = ServiceLocator();
    locator.Bind<Orvant>().FromInstance(*this);
    locator.Bind<MainThreadDispatcher>().FromInstance(dispatcher);
    locator.Bind<AppUtility>().AsSingleton<AppUtility>();
    locator.Bind<ScreenUtility>().AsSingleton<ScreenUtility>();
    locator.Bind<IAppEventsDispatcher>().FromInstance(events);
    locator.Bind<IRoutineRunner>().FromInstance(runner);
    locator.Bind<IScreenOrientationService>().FromInstance(orientation);

    // With the in-app presenter chosen, IWebPresenter is left unbound here.
    if (!Settings().CoreSettings().UseInAppWebPresenter()) {
        auto& presenter = go.AddComponent<NativeWebPresenter>();
        locator.Bind<IWebPresenter>().FromInstance(presenter);
    }
    AppState::Initialize(go);
    Engine::Object::DontDestroyOnLoad(&go);
    // Raised last, so listeners find the bindings in place; OrvantDebug, for one, resolves
    // IAppEventsDispatcher in its handler.
    S().onInstanceCreated.Invoke();
}

void Orvant::Start() {
    StartCoroutine(Initialize());
}

Engine::Routine Orvant::Initialize() {
    auto& locator = ServiceLocator();
    auto observer = std::make_shared<InitObserver>(Logger());
    // Bound before the installers are processed, so they and the modules can resolve it.
    locator.Bind<IInitObserver>().FromInstance(observer);
    observer->InitStarted();
    locator.ProcessInstallers();
    // The local shared pointer lives in the coroutine frame and keeps the initialiser alive while
    // its routine is awaited.
    if (auto modules = ModulesInitializer()) {
        auto run = modules->InitializeAllModules();
        co_await std::move(run);
    }
    co_await Engine::WaitForEndOfFrame();
    observer->InitCompleted();
    // Set before the event, so a listener that reads IsInitialized() already gets true.
    S().isInitialized = true;
    S().onInitialized.Invoke();
}

}  // namespace OrvantSDK
