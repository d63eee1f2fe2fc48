/*
 * Plays the game from start to finish in one call and turns its trace into readable text. RunPlay
 * checks the script, data directory, profiles and trace file first, then clears state left by
 * earlier runs, installs the simulated phone and clock, loads scene 0 and steps frames. A trace
 * listener passes lines to Describe and prints the result while the run lasts. Much of the engine
 * state is global, so the order of resets, registration, start and shutdown matters, and two runs
 * can follow each other in one process but must not overlap. RunGuarded is the outer net for
 * exceptions.
 */
#include "app/Host.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/InputScript.h"
#include "app/InputScriptRunner.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/device/Browser.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Localization.h"
#include "engine/device/NativeAnrChecker.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/StartupHooks.h"
#include "engine/scene/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/vendor/AnalyticsSdks.h"
#include "engine/vendor/AudienceNetwork.h"
#include "engine/vendor/ConsentPlatform.h"
#include "engine/vendor/MaxSdk.h"
#include "engine/vendor/RemoteConfigServer.h"
#include "kit/ads/AdvertisingModuleConfiguration.h"
#include "kit/analytics/AnalyticsModuleConfiguration.h"
#include "kit/analytics/FirebaseAnalyticsService.h"
#include "kit/consent/PrivacyPolicyModuleConfiguration.h"
#include "kit/core/KitStartupHooks.h"
#include "kit/core/Orvant.h"
#include "kit/remoteconfig/RemoteConfigConfiguration.h"
#include "kit/remoteconfig/RemoteConfigService.h"
#include "kit/web/WebPresenterConfiguration.h"
#include "scenes/LevelTemplates.h"
#include "scenes/Scenes.h"

namespace Jolvo::Host {

namespace {
// The preference key of the current language.
constexpr const char* LANGUAGE_KEY = "Language";

// What the character is seen doing in a state.
std::string CharacterDoing(const std::string& state) {
    if (state == "IdleState") return "stands";
    if (state == "PhysicsMovement") return "runs";
    if (state == "FallMovementState") return "falls";
    if (state == "BeamMovement") return "walks a balance beam";
    if (state == "BeamRotateMovement") return "rolls over the logs";
    if (state == "SlideMovement") return "slides down a chute";
    if (state == "DroneMovement") return "rides a drone";
    if (state == "DeadState") return "dies";
    if (state == "JumpState" || state == "HoleJumpState") return "jumps";
    if (state == "HoleGetStack") return "jumps and gets stuck";
    if (state == "PhysicsJumpCurve") return "flies off a trampoline";
    if (state == "PhysicsJumpCurveFinish") return "hops over the finish trampolines";
    return "switches state";
}
}  // namespace

std::string DemoScriptFile() {
    return (std::filesystem::path(Engine::Application::ContentPath()) / DEMO_SCRIPT).string();
}

// Chooses a wording by the "kind" field, and often by "event" too. A line that no branch returns
// for reaches the generic key=value form at the end, so a new kind or event still shows up. An
// empty result means "print nothing".
std::string Describe(const nlohmann::ordered_json& line) {
    std::string kind = line.value("kind", "");
    // The time is padded to eight characters so that the columns line up: 12.5 becomes "[
    // 12.50s] ".
    std::string head = fmt::format("[{:8.2f}s] ", line.value("time", 0.0));
    // Reads a field of whatever type as text: a missing key gives an empty string, a string comes
    // without quotes and the number 3 gives "3". The line.value calls below are stricter: they
    // throw when a present field cannot be converted to the default's type.
    auto str = [&](const char* key) {
        if (!line.contains(key)) return std::string();
        const auto& v = line[key];
        return v.is_string() ? v.get<std::string>() : v.dump();
    };
    if (kind == "scene")
        return head + fmt::format("scene {} {} ({})", str("event"), str("name"), str("index"));
    if (kind == "log") return head + fmt::format("{}: {}", str("level"), str("text"));
    if (kind == "save") return head + fmt::format("saved {} = {}", str("key"), str("value"));
    if (kind == "panel") return head + fmt::format("panel {} opened", str("name"));
    if (kind == "reward")
        return head + fmt::format("reward {} x{} reached {}", str("object"), str("arrived"), str("target"));
    if (kind == "palette") return head + fmt::format("palette {} ({})", str("index"), str("sky"));
    if (kind == "event") return head + fmt::format("event {} {}", str("name"), str("args"));
    if (kind == "level") {
        std::string line = head + fmt::format("level {} {}", str("name"), str("event"));
        // Only level lines that carry an address get the "at position" part.
        if (!str("address").empty()) line += fmt::format(" {} at {}", str("address"), str("position"));
        return line;
    }
    if (kind == "player" && str("event") == "setup")
        return head + fmt::format("player set up, waiting for its {}", str("waiting"));
    if (kind == "player" && str("event") == "size")
        return head + fmt::format("body size {:.2f} (weight {})", line.value("health", 0.0), str("weight"));
    if (kind == "state") {
        std::string doing = CharacterDoing(str("to"));
        // The distance is left out, rather than shown as 0.0, when the line has no z.
        std::string at =
            line.contains("z") ? fmt::format(", {:.1f} m from the start", line.value("z", 0.0)) : "";
        return head + fmt::format("character {} ({}{})", doing, str("to"), at);
    }
    if (kind == "contact") {
        // Two contracts have their own wording; the others name the contract in brackets and add
        // the result if there is one.
        const std::string contract = str("contract");
        if (contract == "IFinish")
            return head + fmt::format("character crosses the finish line ({})", str("object"));
        if (contract == "ISubjects") return head + fmt::format("character picks up {}", str("object"));
        std::string meets = fmt::format("character meets {} ({})", str("object"), contract);
        if (line.contains("result")) meets += ": " + str("result");
        return head + meets;
    }
    if (kind == "finish") {
        const std::string event = str("event");
        // Read up front because the floor, rest and win wordings share it. A line without a factor
        // counts as 1.0.
        const double factor = line.value("factor", 1.0);
        if (event == "punch")
            return head + fmt::format("finish enemy punched: it flies {:.1f} m in {:.2f} s",
                                      line.value("length", 0.0), line.value("duration", 0.0));
        if (event == "arrived") return head + "finish enemy passes the detector: the level is won";
        if (event == "floor")
            return head + fmt::format("floor {} lit (X{:.1f}), coin factor {:.1f}", str("floor"),
                                      line.value("multiplier", 0.0), factor);
        if (event == "stopped") return head + "finish enemy stopped by a wall";
        if (event == "landed") return head + "finish enemy lands";
        if (event == "wall") return head + fmt::format("finish enemy hits {}", str("object"));
        if (event == "rest")
            return head + fmt::format("finish enemy at rest{}: coin factor {:.1f}",
                                      line.value("timedOut", false) ? " (timed out)" : "", factor);
        if (event == "win")
            return head + fmt::format("win: {} coins (coin factor {:.1f} x body size {:.0f})", str("coins"),
                                      factor, line.value("health", 0.0));
    }
    // Must come before the plain analytics case below, which would otherwise match these lines and
    // drop the service name.
    if (kind == "analytics" && line.contains("service"))
        return head + fmt::format("analytics {} {} {}", str("service"), str("name"), str("params"));
    if (kind == "analytics") return head + fmt::format("analytics {} {}", str("name"), str("params"));
    if (kind == "ui") return head + fmt::format("ui {} {}", str("event"), str("path"));
    if (kind == "hud") {
        const std::string event = str("event");
        // The fill is a fraction, so 0.25 prints as "25% full".
        if (event == "gauge")
            return head + fmt::format("body-size gauge at {:.2f} ({:.0f}% full)", line.value("value", 0.0),
                                      100.0 * line.value("fill", 0.0));
        if (event == "widget")
            return head +
                   fmt::format("HUD {} {}", line.value("shown", false) ? "shows" : "hides", str("widget"));
        if (event == "praise") return head + fmt::format("praise \"{}\" pops up", str("text"));
    }
    // Kit log lines also come as engine log lines; the host shows those.
    if (kind == "kit" && line.contains("text")) return {};
    std::string rest;
    for (auto& [k, v] : line.items()) {
        // Time is already in the head and kind is printed first, so both are skipped here. A line
        // of kind "x" with a = 1 ends as "x a=1".
        if (k == "frame" || k == "time" || k == "kind") continue;
        rest += fmt::format(" {}={}", k, v.is_string() ? v.get<std::string>() : v.dump());
    }
    return head + kind + rest;
}

// Returns 2 for bad input and 0 otherwise. The early returns all come before the trace listener is
// added and the runtime is initialized, so they need no teardown. From there on, control has to
// reach the shutdown block near the end.
int RunPlay(const HostOptions& options, std::ostream& out, std::ostream& err,
            const std::function<void()>& registerScenes, const FrameLoop& loop,
            const TimedFrameLoop& timedLoop) {
    namespace fs = std::filesystem;
    // Comes first because the demo script and the default device profile are both looked up under
    // the content path.
    if (!options.contentDir.empty()) Engine::Application::SetContentPath(options.contentDir);
    // A bad script is refused before anything runs; without one the content's demo plays.
    std::optional<InputScript> script;
    const std::string scriptFile = options.scriptFile.empty() ? DemoScriptFile() : options.scriptFile;
    // NO_SCRIPT leaves the script empty, so no runner is created later and the run gets no input.
    if (scriptFile != NO_SCRIPT) {
        auto parsed = InputScript::Load(scriptFile);
        if (!parsed.script) {
            err << "jolvo: script " << scriptFile << ": " << parsed.error << "\n";
            return 2;
        }
        script = std::move(parsed.script);
    }
    // A new run: a quit requested by an earlier run in this process is forgotten.
    Engine::Application::Reset();
    Engine::QualitySettings::Reset();
    // Nor does a finger an earlier run left on the screen.
    Engine::Input::Reset();
    std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code ec;
    // An existing directory is not an error for create_directories, so a data directory can be
    // used again by later runs.
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir)) {
        err << "jolvo: cannot use data directory " << dataDir << ": " << ec.message() << "\n";
        return 2;
    }
    Engine::Application::SetPersistentDataPath(dataDir);
    // The chosen language is kept in the preference store.
    Engine::Localization::SetLanguageStore([] { return Engine::PlayerPrefs::GetString(LANGUAGE_KEY); },
                                           [](const std::string& language) {
                                               Engine::PlayerPrefs::SetString(LANGUAGE_KEY, language);
                                               Engine::PlayerPrefs::Save();
                                           });

    // The phone: --profile, else the shipped default profile; the ad mediation simulates from it.
    std::optional<Engine::Vendor::MaxSimulationProfile> ads;
    std::optional<Engine::Vendor::ConsentPlatformProfile> consent;
    std::optional<Engine::Vendor::AnalyticsSdkProfile> analytics;
    {
        std::string profileFile =
            options.profileFile.empty()
                ? (fs::path(Engine::Application::ContentPath()) / "device" / "default.json").string()
                : options.profileFile;
        std::string error;
        auto profile = Engine::DeviceProfile::LoadFile(profileFile, &error);
        if (!profile) {
            err << "jolvo: " << error << "\n";
            return 2;
        }
        // Each step runs only if the one before succeeded, so error still holds the message of the
        // first failure when it is printed. The check below also guarantees that the optionals can
        // be dereferenced once the runtime is up.
        ads = Engine::Vendor::MaxSimulationProfile::FromDeviceProfile(*profile, &error);
        if (ads) consent = Engine::Vendor::ConsentPlatformProfile::FromDeviceProfile(*profile, &error);
        if (consent) analytics = Engine::Vendor::AnalyticsSdkProfile::FromDeviceProfile(*profile, &error);
        if (!ads || !consent || !analytics) {
            err << "jolvo: " << error << "\n";
            return 2;
        }
        auto facts = Engine::DeviceFacts::FromDeviceProfile(*profile, &error);
        if (!facts) {
            err << "jolvo: " << error << "\n";
            return 2;
        }
        Engine::SystemInfo::SetFacts(std::move(*facts));
        // The profile is moved away here, so this must follow the conversions that read it. The
        // remote configuration below reads it back through Current().
        Engine::DeviceProfile::SetCurrent(std::move(*profile));
    }
    // What the remote-configuration servers answer: --remote-config, else the device profile's.
    std::optional<Engine::Vendor::RemoteConfigProfile> remoteConfig;
    {
        std::string error;
        remoteConfig = options.remoteConfigFile.empty()
                           ? Engine::Vendor::RemoteConfigProfile::FromDeviceProfile(
                                 Engine::DeviceProfile::Current(), &error)
                           : Engine::Vendor::RemoteConfigProfile::LoadFile(options.remoteConfigFile, &error);
        if (!remoteConfig) {
            err << "jolvo: " << error << "\n";
            return 2;
        }
    }

    if (!options.traceFile.empty()) {
        std::string error;
        if (!Engine::Trace::OpenFile(options.traceFile, &error)) {
            err << "jolvo: " << error << "\n";
            return 2;
        }
    }
    // Game time runs faster than real time: the clock moves with the frames.
    auto clock = std::make_shared<Engine::ManualClock>(
        Engine::Clock::UtcNow(), Engine::Clock::Source()->LocalOffsetSeconds(Engine::Clock::UtcNow()));
    Engine::Clock::SetSource(clock);
    Engine::Random::Shared().InitState(options.seed);
    Engine::Log::SetConsoleEnabled(false);
    // The defaults that a fresh store's saved values write come as one line.
    int defaults = 0;
    std::string defaultsHead;
    // Prints the pending count as one line under the time of the first save in the group, then
    // starts a new group. With nothing pending it prints nothing, so it can be called before every
    // line.
    auto printDefaults = [&] {
        if (defaults > 0)
            out << defaultsHead
                << fmt::format("saved {} values of a fresh store at their defaults (the trace lists each)\n",
                               defaults);
        defaults = 0;
    };
    // The lambda holds references to locals of this function, so it must be removed before they go
    // out of scope.
    int listener = Engine::Trace::AddListener([&](const Engine::Trace::Fields& line) {
        if (options.quiet) return;
        if (line.value("kind", "") == "save" && line.value("default", false)) {
            // Default saves are counted, not printed. Three of them followed by a scene line give
            // one "saved 3 values" line and then the scene line.
            if (defaults++ == 0) defaultsHead = fmt::format("[{:8.2f}s] ", line.value("time", 0.0));
            return;
        }
        std::string text = Describe(line);
        // Comes before printDefaults so that a line that is not shown does not split a group of
        // default saves.
        if (text.empty()) return;
        printDefaults();
        out << text << "\n";
    });

    Engine::Runtime::Initialize();
    std::unique_ptr<InputScriptRunner> runner;
    if (script) {
        // Created after Runtime::Initialize and destroyed before Runtime::Shutdown, so the runner
        // lives entirely within the runtime's lifetime.
        runner = std::make_unique<InputScriptRunner>(*script);
        runner->Start();
    }
    Engine::DeviceProfile::ApplyToScreen();
    Engine::DeviceProfile::ApplyToApplication();
    // Where a simulated service takes a profile, its Reset comes first, so answers set by an
    // earlier run do not mix with the new ones.
    Engine::Vendor::MaxSdk::Reset();
    Engine::Vendor::AudienceNetwork::Reset();
    Engine::Vendor::MaxSdk::Simulate(*ads);
    Engine::Vendor::ConsentPlatform::Reset();
    Engine::Vendor::ConsentPlatform::Configure(*consent);
    Engine::Vendor::AnalyticsSdks::Reset();
    Engine::Vendor::AnalyticsSdks::SetProfile(*analytics);
    Engine::Browser::Install();
    Engine::NativeAnrChecker::SetKillingAllowed(true);
    Engine::Vendor::RemoteConfigServer::Reset();
    Engine::Vendor::RemoteConfigServer::SetProfile(std::move(*remoteConfig));
    OrvantSDK::Module::FirebaseSDK::RemoteConfig::RemoteConfigService::ResetStatics();
    // Templates and assets of an earlier run in this process (perhaps from other content) are forgotten.
    Engine::Templates::Clear();
    Engine::Assets::Reset();
    Engine::Resources::Reset();
    Engine::AnimationAssets::ClearCache();
    Jolvo::Scenes::LevelTemplates::ResetLoggedMissing();
    OrvantSDK::Orvant::ResetStatics();
    OrvantSDK::FirebaseAnalyticsService::ResetStatics();
    Jolvo::Scenes::ResetStatics();
    // The hooks are cleared before they are registered again; without this a second run in the
    // same process would add to the first run's list.
    Engine::StartupHooks::Clear();
    OrvantSDK::RegisterStartupHooks();
    OrvantSDK::AnalyticsModuleConfiguration::RegisterStartupHooks();
    OrvantSDK::AdvertisingModuleConfiguration::RegisterStartupHooks();
    OrvantSDK::PrivacyPolicyModuleConfiguration::RegisterStartupHooks();
    OrvantSDK::WebPresenterConfiguration::RegisterStartupHooks();
    OrvantSDK::Module::FirebaseSDK::RemoteConfig::RemoteConfigConfiguration::RegisterStartupHooks();
    // Callers such as tests can supply their own scenes; they then replace the game's scenes
    // rather than add to them.
    if (registerScenes)
        registerScenes();
    else
        Jolvo::Scenes::RegisterAll();
    // Runs after the scenes are registered and before scene 0 is requested, as the name of the
    // moment demands.
    Engine::StartupHooks::Run(Engine::StartupMoment::BeforeFirstScene);
    // Gives LoadScene(0) something to load when the registered scenes leave index 0 free.
    if (!Engine::SceneManager::IsRegistered(0))
        Engine::SceneManager::Register(0, "Empty", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    // Relies on the limits ParseArguments sets: fps is at least 1, so there is no division by
    // zero, and at most 1e6 seconds at 1000 fps give 1e9 frames, which fits in an int. The
    // defaults give 114 * 60 = 6840 frames; adding 0.5 rounds to the nearest frame.
    const float delta = 1.0f / float(options.fps);
    const int frames = int(options.seconds * options.fps + 0.5);
    // The first frame completes the first scene's load; its objects exist before their first frame.
    Engine::Runtime::Frame(0.0f);
    Engine::StartupHooks::Run(Engine::StartupMoment::AfterFirstSceneLoaded);
    auto scriptFailed = [&] { return runner && runner->Failed(); };
    double played = 0.0;
    // Plays one frame of the given length, or returns false without playing it once the game is
    // quitting or the script has failed. A quit requested during a frame therefore takes effect at
    // the next call, and that last frame still counts. The clock moves first so that the frame
    // sees its own time.
    auto stepBy = [&](float seconds) {
        if (Engine::Application::IsQuitting() || scriptFailed()) return false;
        clock->Advance(seconds);
        Engine::Runtime::Frame(seconds);
        played += seconds;
        return true;
    };
    auto step = [&] { return stepBy(delta); };
    int ran = 0;
    // A timed loop chooses the length of each frame and wins over the fixed-step loop. With
    // neither, the planned number of frames runs, fewer if step says stop.
    if (timedLoop)
        ran = timedLoop(stepBy);
    else if (loop)
        ran = loop(step);
    else
        while (ran < frames && step()) ++ran;
    // Copied now because the runner is destroyed before the error is printed.
    std::string scriptError = scriptFailed() ? runner->Error() : std::string();
    // Logged while the listener is still attached, so the warning can appear in the output. A
    // failed script is left out, as its error is reported instead.
    if (runner && !runner->Failed() && runner->Pending() > 0)
        Engine::Log::Warningf("Input script: {} action(s) after the end of the run did not run",
                              runner->Pending());
    runner.reset();
    Engine::Application::Quit();
    Engine::Runtime::Shutdown();
    OrvantSDK::Orvant::ResetStatics();
    OrvantSDK::FirebaseAnalyticsService::ResetStatics();
    Engine::Vendor::MaxSdk::Reset();
    Engine::Vendor::ConsentPlatform::Reset();
    Engine::Vendor::AnalyticsSdks::Reset();
    Jolvo::Scenes::ResetStatics();
    // Removed after the shutdown, so that lines traced while the game closes are still printed.
    Engine::Trace::RemoveListener(listener);
    Engine::Vendor::RemoteConfigServer::Reset();
    OrvantSDK::Module::FirebaseSDK::RemoteConfig::RemoteConfigService::ResetStatics();
    // Flushes default saves that no printed line followed; without it they would be missing from
    // the output.
    printDefaults();
    Engine::Trace::CloseFile();
    // Detaches the manual clock, which would otherwise stand still for whatever runs next in this
    // process.
    Engine::Clock::SetSource(nullptr);
    // Checked after the teardown, so a failed script leaves the same state behind as a finished
    // run. It gives status 2 and no summary.
    if (!scriptError.empty()) {
        err << "jolvo: script " << scriptFile << ": " << scriptError << "\n";
        return 2;
    }
    // Timed frames differ in length, so their sum is printed and no rate is given. Fixed frames
    // all last delta, so the time follows from the count.
    if (timedLoop)
        out << fmt::format("Ran {} frames ({:.2f} s of game time); data in {}; {}\n", ran, played, dataDir,
                           Engine::Application::BuildKindName());
    else
        out << fmt::format("Ran {} frames ({:.2f} s of game time) at {} fps; data in {}; {}\n", ran,
                           ran * double(delta), options.fps, dataDir, Engine::Application::BuildKindName());
    return 0;
}

// The body's own status passes through unchanged. The handler for std::exception must stand before
// the catch-all, which has no message to print.
int RunGuarded(const std::function<int()>& body, std::ostream& err) {
    try {
        return body();
    } catch (const std::exception& e) {
        err << "jolvo: internal error: " << e.what() << "\n";
    } catch (...) {
        err << "jolvo: internal error of an unknown kind\n";
    }
    return EXIT_INTERNAL_ERROR;
}

}  // namespace Jolvo::Host
