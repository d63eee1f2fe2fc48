#pragma once
// The running application: version, data directory, frame-rate target,
// development-build flag, focus, pause and quit. The host drives focus, pause
// and quit; the frame loop tells behaviours.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

// Whether the device can reach the internet, and how.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Application {
public:
    static const std::string& Version() { return s().version; }
    static void SetVersion(std::string v) { s().version = std::move(v); }
    static const std::string& Identifier() { return s().identifier; }
    static void SetIdentifier(std::string v) { s().identifier = std::move(v); }
    // The app's writable data directory (save files, preferences, journals).
    static const std::string& PersistentDataPath() { return s().dataPath; }
    static void SetPersistentDataPath(std::string path) { s().dataPath = std::move(path); }
    // The folder of shipped content (settings assets, levels, ...).
    static const std::string& ContentPath() { return s().contentPath; }
    static void SetContentPath(std::string path) { s().contentPath = std::move(path); }

    static int TargetFrameRate() { return s().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s().targetFrameRate = fps; }
    // Whether this is a development build: the build's own setting (the CMake option
    // JOLVO_DEVELOPMENT_BUILD) unless a test set another; Reset() goes back to the build's.
    static bool IsDevelopmentBuild() { return s().development; }
    static void SetDevelopmentBuild(bool v) { s().development = v; }
    static bool IsBuiltAsDevelopmentBuild();
    // "development build" or "release build", as the host prints it.
    static const char* BuildKindName() {
        return IsDevelopmentBuild() ? "development build" : "release build";
    }
    // The platform layer's version.
    static std::string EngineVersion();
    static std::string Platform() { return "Android"; }
    // The device's network (the host or a test sets it; reachable by local network unless told).
    static NetworkReachability InternetReachability() { return s().internetReachability; }
    static void SetInternetReachability(NetworkReachability v) { s().internetReachability = v; }
    static bool IsFocused() { return s().focused; }
    static bool IsPaused() { return s().paused; }
    static bool IsQuitting() { return s().quitRequested; }

    // Host and test side: change focus or pause and tell listeners.
    static void SetFocus(bool focused);
    static void SetPause(bool paused);
    // Asks the host to stop after this frame; listeners hear Quitting once.
    static void Quit();

    // Opens an external address through the installed handler (the device layer); false when none.
    static bool OpenURL(const std::string& url);
    static void SetOpenUrlHandler(std::function<bool(const std::string&)> handler) {
        s().openUrl = std::move(handler);
    }

    static Event<bool>& FocusChanged();
    static Event<bool>& PauseChanged();
    static Event<>& Quitting();

    static void Reset();

private:
    struct State {
        std::string version = "0.1.0";
        std::string identifier = "com.duvevaraz.jolvo";
        std::string dataPath = ".";
        std::string contentPath = "content";
        int targetFrameRate = -1;
        bool development = IsBuiltAsDevelopmentBuild();
        bool focused = true;
        bool paused = false;
        bool quitRequested = false;
        NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        std::function<bool(const std::string&)> openUrl;
    };
    static State& s();
};

// Quality settings the game touches: vertical sync, the quality level and shadows.
class QualitySettings {
public:
    static int VSyncCount() { return s().vSync; }
    static void SetVSyncCount(int v) { s().vSync = v; }
    static int GetQualityLevel() { return s().level; }
    static void SetQualityLevel(int level) { s().level = level; }
    // 0 no shadows, 1 hard shadows only, 2 all shadows.
    static int Shadows() { return s().shadows; }
    static void SetShadows(int v) { s().shadows = v; }
    static void Reset() { s() = State{}; }

private:
    struct State {
        int vSync = 1;
        int level = 2;
        int shadows = 2;
    };
    static State& s() {
        static State st;
        return st;
    }
};

}  // namespace Engine
