/*
 * Answers each request from a worker thread that sleeps for the latency and then posts the reply
 * to the main-thread queue. One static State holds the profile, journal, workers and in-flight
 * count under a single mutex. Reset raises the generation, which is how late answers are
 * recognised and dropped.
 */
#include "engine/vendor/RemoteConfigServer.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/vendor/FirebaseRemoteConfig.h"
#include "engine/vendor/GameAnalyticsRemoteConfigs.h"

namespace Engine::Vendor {

namespace {
struct State {
    std::mutex lock;
    std::condition_variable changed;
    RemoteConfigProfile profile;
    std::vector<RemoteConfigServer::Call> journal;
    std::vector<std::thread> workers;
    int inFlight = 0;
    // A Reset ends the workers of the earlier generation and drops their answers.
    unsigned generation = 0;
    bool stopping = false;

    ~State() { Stop(); }
    void Stop() {
        // The threads are swapped out under the lock but joined without it, because a worker needs
        // that lock to leave its wait. stopping is cleared only after the joins, so a worker that
        // has not begun to wait still sees it.
        std::vector<std::thread> ending;
        {
            std::lock_guard guard(lock);
            stopping = true;
            ++generation;
            ending.swap(workers);
        }
        changed.notify_all();
        for (auto& t : ending) t.join();
        std::lock_guard guard(lock);
        stopping = false;
        inFlight = 0;
    }
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void RemoteConfigServer::SetProfile(RemoteConfigProfile profile) {
    std::lock_guard guard(S().lock);
    S().profile = std::move(profile);
}

const RemoteConfigProfile& RemoteConfigServer::Profile() {
    return S().profile;
}

void RemoteConfigServer::Request(Service service, std::function<void(const Answer&)> answer) {
    auto& s = S();
    Answer reply;
    reply.online = Application::InternetReachability() != NetworkReachability::NotReachable;
    std::lock_guard guard(s.lock);
    reply.failure = s.profile.fetchFailure;
    // The reply is copied now, so a later SetProfile does not alter a request already made.
    reply.values = service == Service::Firebase ? s.profile.firebase : s.profile.gameAnalytics;
    const auto latency = std::chrono::duration<double>(s.profile.latency);
    const unsigned generation = s.generation;
    ++s.inFlight;
    s.workers.emplace_back([latency, generation, reply = std::move(reply), answer = std::move(answer)] {
        auto& st = S();
        std::unique_lock wait(st.lock);
        st.changed.wait_for(wait, latency, [&] { return st.stopping; });
        // A worker of an older generation leaves the count alone, since Stop sets it to zero.
        if (st.generation != generation) return;
        --st.inFlight;
        // The generation is compared again when the post runs: an answer queued in generation 0
        // does nothing once Reset has made it 1. Posting under the lock means that whoever sees
        // inFlight at zero also finds the answer queued.
        MainThreadQueue::Post([generation, reply, answer] {
            if (S().generation == generation && answer) answer(reply);
        });
        st.changed.notify_all();
    });
}

int RemoteConfigServer::InFlight() {
    std::lock_guard guard(S().lock);
    return S().inFlight;
}

void RemoteConfigServer::WaitForAnswers() {
    auto& s = S();
    std::unique_lock wait(s.lock);
    s.changed.wait(wait, [&] { return s.inFlight == 0; });
}

void RemoteConfigServer::Record(std::string_view sdk, std::string_view call, std::vector<std::string> args) {
    // Copied first, because args is moved into the journal below.
    nlohmann::ordered_json traced = args;
    {
        std::lock_guard guard(S().lock);
        S().journal.push_back({std::string(sdk), std::string(call), std::move(args)});
    }
    Trace::Write("remoteconfig", {{"sdk", sdk}, {"call", call}, {"args", std::move(traced)}});
}

std::vector<RemoteConfigServer::Call> RemoteConfigServer::Journal() {
    std::lock_guard guard(S().lock);
    return S().journal;
}

std::vector<RemoteConfigServer::Call> RemoteConfigServer::Calls(std::string_view sdk, std::string_view name) {
    std::vector<Call> out;
    for (auto& c : Journal())
        if (c.sdk == sdk && (name.empty() || c.name == name)) out.push_back(c);
    return out;
}

void RemoteConfigServer::Reset() {
    auto& s = S();
    s.Stop();
    FirebaseRemoteConfig::Reset();
    GameAnalyticsRemoteConfigs::Reset();
    std::lock_guard guard(s.lock);
    s.profile = RemoteConfigProfile();
    s.journal.clear();
}

}  // namespace Engine::Vendor
