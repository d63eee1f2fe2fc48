#pragma once
// What the analytics SDK stand-ins (Firebase, AppsFlyer and its ad-revenue
// connector, AppMetrica, GameAnalytics, Facebook) share: the profile they answer
// from, one journal of every call, delayed answers on the main thread, and the
// object templates the SDKs ship ("AppMetrica", "GameAnalytics").
//
// Every call is kept whole in the journal (tests read it) and written to the
// trace as kind "sdk" with `sdk`, `call` and `args`; a secret argument (a dev
// key, an api key) is traced as "set" or "" only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vendor/AnalyticsSdkProfile.h"

namespace Engine::Vendor {

class AnalyticsSdks {
public:
    struct Call {
        std::string sdk;
        std::string name;
        std::vector<std::string> args;
        bool operator==(const Call&) const = default;
    };
    // An argument of a call: its text, and whether it is a secret.
    struct Arg {
        Arg(std::string v, bool s = false) : text(std::move(v)), secret(s) {}
        Arg(const char* v) : text(v) {}
        std::string text;
        bool secret = false;
    };

    static void SetProfile(AnalyticsSdkProfile profile);
    static const AnalyticsSdkProfile& Profile();

    // Thread-safe.
    static void Record(std::string_view sdk, std::string_view call, const std::vector<Arg>& args = {});
    static std::vector<Call> Journal();
    // The calls of one SDK (and of one name, unless empty), in order.
    static std::vector<Call> Calls(std::string_view sdk, std::string_view name = {});
    static void ClearJournal();

    // Runs `action` on the main thread (in the timer phase) once `frames` frames have begun since
    // this call and `seconds` real seconds have passed. Reset drops what is pending.
    static void After(int frames, double seconds, std::function<void()> action);

    // Registers the templates "AppMetrica" and "GameAnalytics": each builds an object of that name
    // with the SDK's component, or nothing when the profile says the SDK is not installed.
    static void RegisterTemplates();

    // The default profile, nothing pending, an empty journal and every SDK as before its start.
    static void Reset();
};

}  // namespace Engine::Vendor
