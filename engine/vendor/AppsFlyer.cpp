/*
 * Answers AppsFlyer calls from the device profile and journals them. Conversion data needs two
 * things, a started SDK and a known receiver, which may come in either order; whichever comes last
 * schedules a single delivery. The receiver, the network and the profile are looked at when the
 * answer is delivered, not when it was asked for. The id and the launch count are kept in the
 * platform preferences, the rest in memory.
 */
#include "engine/vendor/AppsFlyer.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/storage/PlatformPreferences.h"
#include "engine/vendor/AnalyticsSdks.h"

namespace Engine::Vendor {

namespace {
struct State {
    bool initialized = false;
    bool started = false;
    bool requested = false;  // the conversion answer is on its way
    IAppsFlyerConversionData* callbackObject = nullptr;
    // Tracks the life of callbackObject, which as a bare pointer cannot tell when its component is
    // destroyed.
    Ref<Component> callbackComponent;
    std::string conversionObjectName;
};
State& S() {
    static State state;
    return state;
}

std::string Flag(bool v) {
    return v ? "true" : "false";
}

// An object given to InitSdk takes precedence over the name. Once it is destroyed the result is
// null, with no fallback to the named object. It must also be a Component, or the reference stays
// empty and nothing is delivered to it.
IAppsFlyerConversionData* CallbackObject() {
    auto& s = S();
    if (s.callbackObject) return s.callbackComponent ? s.callbackObject : nullptr;
    if (s.conversionObjectName.empty()) return nullptr;
    auto* go = GameObject::Find(s.conversionObjectName);
    return go ? go->GetComponent<IAppsFlyerConversionData>() : nullptr;
}

// The installation's launches so far, this one included (counted at the SDK's start).
int Launches() {
    return PlatformPreferences::Store().GetInt(AppsFlyer::LaunchesKey, 0);
}

std::string ConversionText() {
    const auto& data = AnalyticsSdks::Profile().conversionData;
    // A text bypasses the JSON handling below, so malformed data reaches the receiver unchanged.
    if (data.is_string()) return data.get<std::string>();
    nlohmann::ordered_json out = data.is_object() ? data
                                                  : nlohmann::ordered_json{{"af_status", "Organic"},
                                                                           {"af_message", "organic install"}};
    // StartSdk has already counted this launch, so the first one reads 1 and gives true, the
    // second reads 2 and gives false. A value the profile set under this key is overwritten.
    out["is_first_launch"] = Launches() <= 1;
    return out.dump();
}

void Deliver() {
    auto& s = S();
    // Cleared before the callback runs, so a receiver that asks again from inside it gets a new
    // delivery scheduled.
    s.requested = false;
    auto* target = CallbackObject();
    if (!target) {
        AnalyticsSdks::Record(AppsFlyer::SdkName, "ConversionDataUndelivered");
        return;
    }
    const auto& error = AnalyticsSdks::Profile().conversionError;
    if (Application::InternetReachability() == NetworkReachability::NotReachable || !error.empty()) {
        // When the phone is offline and the profile also has an error, the profile's text is the
        // one sent.
        std::string text = error.empty() ? AppsFlyer::NoNetworkError : error;
        AnalyticsSdks::Record(AppsFlyer::SdkName, "onConversionDataFail", {text});
        target->OnConversionDataFail(text);
        return;
    }
    std::string text = ConversionText();
    AnalyticsSdks::Record(AppsFlyer::SdkName, "onConversionDataSuccess", {text});
    target->OnConversionDataSuccess(text);
}

void RequestConversion() {
    auto& s = S();
    // Called from both StartSdk and GetConversionData. While an answer is pending, a further
    // request adds no second one, but a new object name still takes effect, since the name is
    // looked up on delivery.
    if (!s.started || s.requested || (!s.callbackObject && s.conversionObjectName.empty())) return;
    s.requested = true;
    // Waiting at least one frame means the callback never runs inside the requesting call, even
    // with a delay of 0.
    AnalyticsSdks::After(1, AnalyticsSdks::Profile().conversionDelay, Deliver);
}
}  // namespace

void AppsFlyer::SetIsDebug(bool isDebug) {
    AnalyticsSdks::Record(SdkName, "setIsDebug", {Flag(isDebug)});
}

void AppsFlyer::InitSdk(const std::string& devKey, const std::string& appId,
                        IAppsFlyerConversionData* callbackObject) {
    auto& s = S();
    AnalyticsSdks::Record(SdkName, "initSDK",
                          {{devKey, true}, appId, callbackObject ? "callbackObject" : "null"});
    s.initialized = true;
    s.callbackObject = callbackObject;
    s.callbackComponent = Ref<Component>(dynamic_cast<Component*>(callbackObject));
}

void AppsFlyer::EnableTcfDataCollection(bool enabled) {
    AnalyticsSdks::Record(SdkName, "enableTCFDataCollection", {Flag(enabled)});
}

void AppsFlyer::SetConsentData(const AppsFlyerConsent& consent) {
    AnalyticsSdks::Record(SdkName, "setConsentData",
                          {Flag(consent.isUserSubjectToGdpr), Flag(consent.hasConsentForDataUsage),
                           Flag(consent.hasConsentForAdsPersonalization)});
}

void AppsFlyer::StartSdk() {
    auto& s = S();
    AnalyticsSdks::Record(SdkName, "startSDK");
    // A start before InitSdk is journalled but has no effect. A repeated start returns here too,
    // so one run counts as one launch.
    if (!s.initialized || s.started) return;
    s.started = true;
    auto& store = PlatformPreferences::Store();
    store.SetInt(LaunchesKey, Launches() + 1);
    // Saved at once, so the launch stays counted however the run ends.
    store.Flush();
    RequestConversion();
}

void AppsFlyer::SendEvent(const std::string& eventName,
                          const std::vector<std::pair<std::string, std::string>>& eventValues) {
    std::vector<AnalyticsSdks::Arg> args{eventName};
    // Values are journalled as text pairs after the event name, such as "level=3".
    for (auto& [key, value] : eventValues) args.push_back(key + "=" + value);
    AnalyticsSdks::Record(SdkName, "sendEvent", args);
}

void AppsFlyer::GetConversionData(const std::string& objectName) {
    AnalyticsSdks::Record(SdkName, "getConversionData", {objectName});
    S().conversionObjectName = objectName;
    RequestConversion();
}

std::string AppsFlyer::GetAppsFlyerId() {
    // An id from the profile wins and is not stored, so removing it from the profile brings back
    // the installation's own id.
    if (!AnalyticsSdks::Profile().appsFlyerId.empty()) return AnalyticsSdks::Profile().appsFlyerId;
    auto& store = PlatformPreferences::Store();
    std::string id = store.GetString(IdKey);
    if (!id.empty()) return id;
    // Milliseconds of the first use, then 19 digits drawn from them (a generator of its own: the
    // game's shared random numbers are left alone).
    auto ms = uint64_t(Clock::UtcNow().ToUnixSeconds() * 1000.0);
    // Unsigned arithmetic wraps at 64 bits, which is intended here. The result depends on the
    // milliseconds alone, so the same instant gives the same digits.
    uint64_t x = ms * 6364136223846793005ULL + 1442695040888963407ULL;
    std::string digits;
    // Each round scrambles x again and takes its last decimal digit, giving one digit per round.
    for (int i = 0; i < 19; ++i) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        digits += char('0' + x % 10);
    }
    // Keeps the second part from starting with a zero.
    if (digits[0] == '0') digits[0] = '1';
    id = fmt::format("{}-{}", ms, digits);
    store.SetString(IdKey, id);
    store.Flush();
    return id;
}

bool AppsFlyer::IsStarted() {
    return S().started;
}

void AppsFlyer::Reset() {
    // Clears memory only. The stored id and launch count remain, so a start after this counts as a
    // further launch of the same installation.
    S() = State();
}

}  // namespace Engine::Vendor
