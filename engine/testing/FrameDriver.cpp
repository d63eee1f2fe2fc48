/*
 * Puts the engine's process-wide state back to a known start, then runs it one frame at a time
 * under a manual clock. The constructor resets, installs clock, seed and trace listener, and only
 * then starts the runtime; the destructor shuts the runtime down before taking these away. Every
 * step goes through StepFrame(), and trace lines gather in _trace meanwhile. Because the state is
 * shared, a second driver would reset what a living one had set up.
 */
#include "engine/testing/FrameDriver.h"

#include "engine/anim/RenderSettings.h"
#include "engine/anim/Renderer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/device/Browser.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/Localization.h"
#include "engine/device/NativeAnrChecker.h"
#include "engine/device/ReviewManager.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/WebView.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlatformPreferences.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/vendor/AnalyticsSdks.h"
#include "engine/vendor/AudienceNetwork.h"
#include "engine/vendor/ConsentPlatform.h"
#include "engine/vendor/MaxSdk.h"
#include "engine/vendor/RemoteConfigServer.h"

namespace Engine::Testing {

// The paths are read here, before Application::Reset() in the body can change them.
FrameDriver::FrameDriver(uint32_t seed)
    : _clock(std::make_shared<ManualClock>()),
      _contentPath(Application::ContentPath()),
      _dataPath(Application::PersistentDataPath()) {
    // The old runtime ends first, while the registries and services below still hold their state.
    Runtime::Shutdown();
    Physics::Reset();
    Trace::Reset();
    SceneManager::ClearRegistry();
    Templates::Clear();
    Assets::Reset();
    Resources::Reset();
    Localization::Reset();
    LocalNotifications::Reset();
    WebView::Reset();
    Browser::Reset();
    NativeAnrChecker::Reset();
    LayerMask::ResetDefinitions();
    Application::Reset();
    Browser::Install();
    QualitySettings::Reset();
    Screen::Reset();
    SystemInfo::Reset();
    Vendor::RemoteConfigServer::Reset();
    MainThreadQueue::Clear();
    Input::Reset();
    Renderer::SetMainCamera(std::nullopt);
    RenderSettings::Reset();
    AudioSource::Reset();
    ReviewManager::Reset();
    EventSystem::Reset();
    Vendor::MaxSdk::Reset();
    Vendor::ConsentPlatform::Reset();
    Vendor::AudienceNetwork::Reset();
    Vendor::AnalyticsSdks::Reset();
    // Preference stores open afresh from their files; nothing carries over in memory.
    FileSystem::SetCurrent(nullptr);
    // Abandoned, not closed: a flush here would write the previous test's pending values into the
    // files that are read next.
    PlayerPrefs::Abandon();
    PlatformPreferences::Abandon();
    // Clock, seed and listener come before Initialize(), so start-up already runs on manual time
    // and its trace lines are captured.
    Engine::Clock::SetSource(_clock);
    Random::Shared().InitState(seed);
    _listener = Trace::AddListener([this](const Trace::Fields& line) { _trace.push_back(line); });
    Runtime::Initialize();
}

FrameDriver::~FrameDriver() {
    Runtime::Shutdown();
    Vendor::MaxSdk::Reset();
    Vendor::ConsentPlatform::Reset();
    Vendor::AnalyticsSdks::Reset();
    Physics::Reset();
    PlayerPrefs::Abandon();
    PlatformPreferences::Abandon();
    Vendor::RemoteConfigServer::Reset();
    // Removed after Shutdown(), so the lines of the shutdown still arrive, and before _trace dies,
    // since the listener holds this.
    Trace::RemoveListener(_listener);
    Trace::Reset();
    Engine::Clock::SetSource(nullptr);
    Application::SetContentPath(_contentPath);
    Application::SetPersistentDataPath(_dataPath);
}

void FrameDriver::StepFrame(float delta) {
    // The clock moves first, so the frame runs at its new time.
    _clock->Advance(delta);
    Runtime::Frame(delta);
}

void FrameDriver::StepFrames(int count, float delta) {
    for (int i = 0; i < count; ++i) StepFrame(delta);
}

void FrameDriver::StepSeconds(float seconds, float delta) {
    // The small tolerance absorbs rounding: sixty steps of 1/60 may add up to just under 1, which
    // would cost a 61st frame. Zero seconds runs no frame. The loop ends only when frames carry
    // the time to the target, so delta must be positive.
    double target = double(Time::UnscaledTime()) + seconds - 1e-6;
    while (double(Time::UnscaledTime()) < target) StepFrame(delta);
}

// Returns copies in order of arrival, which outlive ClearTrace(). A line without a kind counts as
// having an empty one.
std::vector<Trace::Fields> FrameDriver::TraceOf(std::string_view kind) const {
    std::vector<Trace::Fields> out;
    for (auto& line : _trace)
        if (line.value("kind", "") == kind) out.push_back(line);
    return out;
}

}  // namespace Engine::Testing
