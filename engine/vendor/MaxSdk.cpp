/*
 * Journals each SDK call and then, when a simulation is installed, passes the initialization,
 * loads, shows and banner calls on to it. Without one, the calls are still journalled, but nothing
 * answers them. Readiness and initialization are set from outside through SetReady and
 * SetInitialized, while showing an ad uses its readiness up. One mutex guards this shared data and
 * is released before the simulation is called.
 */
#include "engine/vendor/MaxSdk.h"

#include <fmt/format.h>

#include <mutex>
#include <set>
#include <utility>

#include "engine/core/Trace.h"
#include "engine/vendor/MaxSdkCallbacks.h"
#include "engine/vendor/MaxSdkSimulation.h"

namespace Engine::Vendor {

namespace {
struct State {
    // Guards the members below except `simulation`, which is read without it; Simulate and Reset
    // must therefore not overlap other calls. It is not recursive, so no function may call another
    // that locks while holding it.
    std::mutex mutex;
    std::vector<MaxSdk::Call> journal;
    bool initialized = false;
    MaxSdkConfiguration configuration;
    // Keyed by format and ad unit together, so the same id can be ready as one format and not as
    // another.
    std::set<std::pair<MaxAdFormat, std::string>> ready;
    std::set<std::string> bannersShowing;
    std::unique_ptr<MaxSdkSimulation> simulation;
};
State& S() {
    static State state;
    return state;
}

const char* Bool(bool v) {
    return v ? "true" : "false";
}

// Journals the call and traces it without its secrets (`trace` holds what may be shown).
void Record(const char* name, std::vector<std::string> args, Trace::Fields trace = Trace::Fields::object()) {
    {
        // Held for the journal entry only, so that writing the trace doesn't block other threads.
        std::lock_guard lock(S().mutex);
        S().journal.push_back({name, std::move(args)});
    }
    // The journal is already written at this point; only the trace line depends on this.
    if (!Trace::Wants("ad")) return;
    Trace::Fields line = {{"event", "sdk"}, {"call", name}};
    for (auto& [key, value] : trace.items()) line[key] = value;
    Trace::Write("ad", std::move(line));
}
void RecordFlag(const char* name, bool value) {
    Record(name, {Bool(value)}, {{"value", value}});
}
void RecordUnit(const char* name, MaxAdFormat format, const std::string& adUnitId,
                std::vector<std::string> more = {}, Trace::Fields trace = Trace::Fields::object()) {
    // The ad unit id comes first in the journalled arguments, but it is not among the traced
    // fields. ShowInterstitial journals the id, the placement and the custom data, and traces only
    // the format and the placement.
    std::vector<std::string> args{adUnitId};
    args.insert(args.end(), more.begin(), more.end());
    Trace::Fields fields = {{"format", MaxAdFormatName(format)}};
    for (auto& [key, value] : trace.items()) fields[key] = value;
    Record(name, std::move(args), std::move(fields));
}

MaxSdkSimulation* Simulation() {
    return S().simulation.get();
}

// Tests and uses up readiness in one locked step: after a single load the first show gets true,
// and a second one gets false until SetReady marks the unit again.
bool TakeReady(MaxAdFormat format, const std::string& adUnitId) {
    std::lock_guard lock(S().mutex);
    return S().ready.erase({format, adUnitId}) > 0;
}
}  // namespace

void MaxSdk::SetHasUserConsent(bool hasUserConsent) {
    RecordFlag("SetHasUserConsent", hasUserConsent);
}
void MaxSdk::SetIsAgeRestrictedUser(bool isAgeRestrictedUser) {
    RecordFlag("SetIsAgeRestrictedUser", isAgeRestrictedUser);
}
void MaxSdk::SetDoNotSell(bool doNotSell) {
    RecordFlag("SetDoNotSell", doNotSell);
}
void MaxSdk::SetSdkKey(const std::string& sdkKey) {
    // The journal keeps the key itself, while the trace tells only whether there is one.
    Record("SetSdkKey", {sdkKey}, {{"key", sdkKey.empty() ? "not set" : "set"}});
}
void MaxSdk::SetVerboseLogging(bool enabled) {
    RecordFlag("SetVerboseLogging", enabled);
}
void MaxSdk::SetCreativeDebuggerEnabled(bool enabled) {
    RecordFlag("SetCreativeDebuggerEnabled", enabled);
}

void MaxSdk::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    Record("InitializeSdk", adUnitIds, {{"adUnits", adUnitIds.size()}});
    // The call alone doesn't make IsInitialized true; that needs SetInitialized with a successful
    // configuration.
    if (auto* simulation = Simulation()) {
        simulation->OnInitialize();
    }
}

bool MaxSdk::IsInitialized() {
    std::lock_guard lock(S().mutex);
    return S().initialized;
}

MaxSdkConfiguration MaxSdk::GetSdkConfiguration() {
    std::lock_guard lock(S().mutex);
    return S().configuration;
}

void MaxSdk::ShowMediationDebugger() {
    Record("ShowMediationDebugger", {});
}

void MaxSdk::LoadInterstitial(const std::string& adUnitId) {
    RecordUnit("LoadInterstitial", MaxAdFormat::Interstitial, adUnitId);
    // Loading doesn't mark the ad ready here; IsInterstitialReady stays false until SetReady is
    // called for this unit.
    if (auto* simulation = Simulation()) simulation->OnLoad(MaxAdFormat::Interstitial, adUnitId);
}
bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) {
    return IsReady(MaxAdFormat::Interstitial, adUnitId);
}
void MaxSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                              const std::string& customData) {
    RecordUnit("ShowInterstitial", MaxAdFormat::Interstitial, adUnitId, {placement, customData},
               {{"placement", placement}});
    // Taken before the simulation is told, so IsInterstitialReady is already false during OnShow.
    // `wasReady` carries the earlier answer, and the ad is used up even without a simulation.
    bool wasReady = TakeReady(MaxAdFormat::Interstitial, adUnitId);
    if (auto* simulation = Simulation())
        simulation->OnShow(MaxAdFormat::Interstitial, adUnitId, placement, wasReady);
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitId) {
    RecordUnit("LoadRewardedAd", MaxAdFormat::Rewarded, adUnitId);
    if (auto* simulation = Simulation()) simulation->OnLoad(MaxAdFormat::Rewarded, adUnitId);
}
bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) {
    return IsReady(MaxAdFormat::Rewarded, adUnitId);
}
void MaxSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                            const std::string& customData) {
    RecordUnit("ShowRewardedAd", MaxAdFormat::Rewarded, adUnitId, {placement, customData},
               {{"placement", placement}});
    // Same order as for interstitials: the readiness is used up first, then passed on as
    // `wasReady`.
    bool wasReady = TakeReady(MaxAdFormat::Rewarded, adUnitId);
    if (auto* simulation = Simulation())
        simulation->OnShow(MaxAdFormat::Rewarded, adUnitId, placement, wasReady);
}

void MaxSdk::CreateBanner(const std::string& adUnitId, MaxBannerPosition position) {
    // The position is journalled as its number, so BottomCenter appears as "7".
    RecordUnit("CreateBanner", MaxAdFormat::Banner, adUnitId, {std::to_string(int(position))},
               {{"position", int(position)}});
    if (auto* simulation = Simulation()) simulation->OnCreateBanner(adUnitId);
}
void MaxSdk::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    RecordUnit("SetBannerPlacement", MaxAdFormat::Banner, adUnitId, {placement}, {{"placement", placement}});
}
void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) {
    auto text = fmt::format("{},{},{},{}", color.r, color.g, color.b, color.a);
    RecordUnit("SetBannerBackgroundColor", MaxAdFormat::Banner, adUnitId, {text}, {{"color", text}});
}
void MaxSdk::ShowBanner(const std::string& adUnitId) {
    RecordUnit("ShowBanner", MaxAdFormat::Banner, adUnitId);
    {
        // The inner block frees the mutex before OnShowBanner, which could otherwise deadlock by
        // calling back into this class. The unit counts as showing whether or not CreateBanner was
        // called for it.
        std::lock_guard lock(S().mutex);
        S().bannersShowing.insert(adUnitId);
    }
    if (auto* simulation = Simulation()) simulation->OnShowBanner(adUnitId);
}
void MaxSdk::HideBanner(const std::string& adUnitId) {
    // Has to come before the lock, because recording takes the same mutex. Hiding a banner that
    // isn't showing changes nothing but the journal.
    RecordUnit("HideBanner", MaxAdFormat::Banner, adUnitId);
    std::lock_guard lock(S().mutex);
    S().bannersShowing.erase(adUnitId);
}

std::vector<MaxSdk::Call> MaxSdk::Journal() {
    std::lock_guard lock(S().mutex);
    // Returned as a copy, so the caller can go through it while other threads add calls.
    return S().journal;
}

std::vector<MaxSdk::Call> MaxSdk::Calls(const std::string& name) {
    std::vector<Call> out;
    // Filters a copy without holding the lock; the matching calls keep their order.
    for (auto& call : Journal())
        if (call.name == name) out.push_back(call);
    return out;
}

void MaxSdk::ClearJournal() {
    std::lock_guard lock(S().mutex);
    S().journal.clear();
}

void MaxSdk::Reset() {
    auto& s = S();
    // Removed before the lock is taken, so that a call back into this class during its destruction
    // would not deadlock.
    s.simulation.reset();
    MaxSdkCallbacks::Clear();
    std::lock_guard lock(s.mutex);
    s.journal.clear();
    s.initialized = false;
    s.configuration = {};
    s.ready.clear();
    s.bannersShowing.clear();
}

void MaxSdk::Simulate(const MaxSimulationProfile& profile) {
    // The new simulation is built before the old one is destroyed. Journal, readiness and showing
    // banners carry over; Reset is what clears them.
    S().simulation = std::make_unique<MaxSdkSimulation>(profile);
}

bool MaxSdk::IsSimulated() {
    return Simulation() != nullptr;
}

void MaxSdk::SetReady(MaxAdFormat format, const std::string& adUnitId, bool ready) {
    std::lock_guard lock(S().mutex);
    if (ready)
        S().ready.insert({format, adUnitId});
    else
        S().ready.erase({format, adUnitId});
}

bool MaxSdk::IsReady(MaxAdFormat format, const std::string& adUnitId) {
    std::lock_guard lock(S().mutex);
    return S().ready.count({format, adUnitId}) > 0;
}

bool MaxSdk::IsBannerShowing(const std::string& adUnitId) {
    std::lock_guard lock(S().mutex);
    return S().bannersShowing.count(adUnitId) > 0;
}

void MaxSdk::SetInitialized(const MaxSdkConfiguration& configuration) {
    std::lock_guard lock(S().mutex);
    // A failed configuration is stored too: IsInitialized is then false, but GetSdkConfiguration
    // still returns it.
    S().initialized = configuration.IsSuccessfullyInitialized;
    S().configuration = configuration;
}

}  // namespace Engine::Vendor
