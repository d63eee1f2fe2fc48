#pragma once
// The remote-configuration servers that the Firebase and GameAnalytics
// stand-ins ask: each request is answered from the RemoteConfigProfile on a
// worker thread, after the profile's latency (real seconds), and the answer
// reaches the main thread through the main-thread queue (at the next frame
// after it arrived). Offline (Application::InternetReachability, read when the
// request is made) the answer is a failure.
//
// Every call of the two stand-ins is kept in one journal (tests read it) and
// written to the trace as kind "remoteconfig" with `sdk`, `call` and `args`.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vendor/RemoteConfigProfile.h"

namespace Engine::Vendor {

class RemoteConfigServer {
public:
    enum class Service { Firebase, GameAnalytics };
    struct Answer {
        bool online = true;
        std::string failure;  // the profile's fetchFailure (Firebase only)
        RemoteConfigProfile::Values values;
    };
    struct Call {
        std::string sdk;
        std::string name;
        std::vector<std::string> args;
        bool operator==(const Call&) const = default;
    };

    static void SetProfile(RemoteConfigProfile profile);
    static const RemoteConfigProfile& Profile();

    // Asks the server (main thread); `answer` runs on the main thread. Dropped by Reset.
    static void Request(Service service, std::function<void(const Answer&)> answer);
    // Requests whose answers have not reached the main-thread queue yet.
    static int InFlight();
    // Waits until every request in flight has posted its answer (tests).
    static void WaitForAnswers();

    // Main thread (the journal itself is guarded).
    static void Record(std::string_view sdk, std::string_view call, std::vector<std::string> args = {});
    static std::vector<Call> Journal();
    static std::vector<Call> Calls(std::string_view sdk, std::string_view name = {});

    // Ends the workers (a pending wait ends at once, its answer is dropped) and resets both stand-ins: the
    // default profile, an empty journal.
    static void Reset();
};

}  // namespace Engine::Vendor
