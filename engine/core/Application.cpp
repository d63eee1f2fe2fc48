/*
 * Holds the process-wide application state in one static object, created on first use, and
 * announces changes through static events. Focus, pause and quit store the new value before they
 * notify, so a listener reading the state sees it, and calls that change nothing stay silent.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace Engine {

#ifndef JOLVO_DEVELOPMENT_BUILD
#define JOLVO_DEVELOPMENT_BUILD 0
#endif
#ifndef JOLVO_ENGINE_VERSION
#define JOLVO_ENGINE_VERSION "0.0.0"
#endif

bool Application::IsBuiltAsDevelopmentBuild() {
    return JOLVO_DEVELOPMENT_BUILD != 0;
}

std::string Application::EngineVersion() {
    return JOLVO_ENGINE_VERSION;
}

Application::State& Application::s() {
    static State st;
    return st;
}

Event<bool>& Application::FocusChanged() {
    static Event<bool> e;
    return e;
}
Event<bool>& Application::PauseChanged() {
    static Event<bool> e;
    return e;
}
Event<>& Application::Quitting() {
    static Event<> e;
    return e;
}

void Application::SetFocus(bool focused) {
    if (s().focused == focused) return;
    s().focused = focused;
    FocusChanged().Invoke(focused);
}

void Application::SetPause(bool paused) {
    if (s().paused == paused) return;
    s().paused = paused;
    PauseChanged().Invoke(paused);
}

void Application::Quit() {
    if (s().quitRequested) return;
    // Set before the event, so a listener that calls Quit again returns at once instead of raising
    // Quitting a second time.
    s().quitRequested = true;
    Quitting().Invoke();
}

bool Application::OpenURL(const std::string& url) {
    if (!s().openUrl) {
        Log::Warningf("No handler to open {}", url);
        return false;
    }
    return s().openUrl(url);
}

void Application::Reset() {
    auto keepData = s().dataPath;
    auto keepContent = s().contentPath;
    // Replaces everything but the two paths, so the URL handler goes too; the events live outside
    // State and keep their listeners.
    s() = State{};
    s().dataPath = keepData;
    s().contentPath = keepContent;
}

}  // namespace Engine
