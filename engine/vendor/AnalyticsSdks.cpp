/*
 * Holds what the analytics SDKs have in common: the current profile, the journal of calls and a
 * queue of delayed answers. SDK calls come in through Record, and answers go out through After,
 * whose queue is drained by a hook in the timer phase. Reset returns this shared state and the
 * SDKs' own to the start, so a profile must be set after it, not before.
 */
#include "engine/vendor/AnalyticsSdks.h"

#include <mutex>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Templates.h"
#include "engine/vendor/AppMetrica.h"
#include "engine/vendor/AppsFlyer.h"
#include "engine/vendor/AppsFlyerAdRevenue.h"
#include "engine/vendor/FacebookSdk.h"
#include "engine/vendor/FirebaseAnalytics.h"
#include "engine/vendor/FirebaseApp.h"
#include "engine/vendor/GameAnalytics.h"

namespace Engine::Vendor {

namespace {
// One delayed answer. It is due only when both its frame count and its real time have passed.
struct Pending {
    int startFrame;
    int frames;
    double due;
    std::function<void()> action;
};
// The mutex guards the journal only. After, Tick and the profile calls take no lock, so they
// belong on the main thread.
struct State {
    std::mutex mutex;
    AnalyticsSdkProfile profile;
    std::vector<AnalyticsSdks::Call> journal;
    std::vector<Pending> pending;
    int hook = -1;
};
State& S() {
    static State state;
    return state;
}

void Tick() {
    auto& s = S();
    // Due actions are moved out of the queue before any of them runs: an action may call After,
    // and growing the queue during the walk would invalidate the iterator. Whatever an action adds
    // waits for a later tick.
    std::vector<std::function<void()>> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        // After(1, 1.5) called in frame 100 at 10.0 s runs no earlier than frame 101 and 11.5 s.
        if (Time::FrameCount() - it->startFrame >= it->frames && Time::RealtimeSinceStartup() >= it->due) {
            due.push_back(std::move(it->action));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due) Guard::Call("Analytics SDK answer", "AnalyticsSdks", action);
}
}  // namespace

void AnalyticsSdks::SetProfile(AnalyticsSdkProfile profile) {
    S().profile = std::move(profile);
}

const AnalyticsSdkProfile& AnalyticsSdks::Profile() {
    return S().profile;
}

void AnalyticsSdks::Record(std::string_view sdk, std::string_view call, const std::vector<Arg>& args) {
    Call c{std::string(sdk), std::string(call), {}};
    nlohmann::ordered_json traced = nlohmann::ordered_json::array();
    for (auto& a : args) {
        c.args.push_back(a.text);
        // The trace shows whether a secret was given, never its text; the journal keeps the text
        // itself.
        traced.push_back(a.secret ? (a.text.empty() ? "" : "set") : a.text);
    }
    {
        // The lock covers the append alone and is released before the trace is written.
        std::lock_guard lock(S().mutex);
        S().journal.push_back(std::move(c));
    }
    if (Trace::Wants("sdk"))
        Trace::Write("sdk",
                     {{"sdk", std::string(sdk)}, {"call", std::string(call)}, {"args", std::move(traced)}});
}

std::vector<AnalyticsSdks::Call> AnalyticsSdks::Journal() {
    std::lock_guard lock(S().mutex);
    return S().journal;
}

std::vector<AnalyticsSdks::Call> AnalyticsSdks::Calls(std::string_view sdk, std::string_view name) {
    std::vector<Call> out;
    // Walks a copy of the journal, so the lock is not held while comparing.
    for (auto& c : Journal())
        if (c.sdk == sdk && (name.empty() || c.name == name)) out.push_back(c);
    return out;
}

void AnalyticsSdks::ClearJournal() {
    std::lock_guard lock(S().mutex);
    S().journal.clear();
}

void AnalyticsSdks::After(int frames, double seconds, std::function<void()> action) {
    auto& s = S();
    // The hook is added at the first delayed answer and then shared by later ones; -1 means there
    // is none.
    if (s.hook < 0) s.hook = Runtime::AddHook(FramePhase::Timers, Tick);
    s.pending.push_back(
        {Time::FrameCount(), frames, Time::RealtimeSinceStartup() + seconds, std::move(action)});
}

void AnalyticsSdks::RegisterTemplates() {
    Templates::Register(AppMetrica::TemplateAddress, [](Scene& scene) -> GameObject* {
        // Read each time an object is built, so a profile set after registration still counts.
        if (!Profile().appMetricaInstalled) return nullptr;
        auto* go = GameObject::Create(AppMetrica::TemplateAddress, &scene);
        go->AddComponent<AppMetrica>();
        return go;
    });
    Templates::Register(GameAnalytics::TemplateAddress, [](Scene& scene) -> GameObject* {
        if (!Profile().gameAnalyticsInstalled) return nullptr;
        auto* go = GameObject::Create(GameAnalytics::TemplateAddress, &scene);
        go->AddComponent<GameAnalytics>();
        return go;
    });
}

void AnalyticsSdks::Reset() {
    auto& s = S();
    if (s.hook >= 0) Runtime::RemoveHook(s.hook);
    // Lets the next After add the hook again; with the old number kept, nothing queued later would
    // ever run.
    s.hook = -1;
    s.pending.clear();
    s.profile = AnalyticsSdkProfile();
    ClearJournal();
    FirebaseApp::Reset();
    AppsFlyer::Reset();
    AppMetrica::Reset();
    GameAnalytics::Reset();
    FacebookSdk::Reset();
}

}  // namespace Engine::Vendor
