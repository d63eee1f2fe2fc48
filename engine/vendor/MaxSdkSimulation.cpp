/*
 * Plays the ad SDK from a profile by keeping a list of timed actions. The On... calls put actions
 * on the list or answer directly, and Tick, run once per frame by the hook, counts down the
 * start-up and runs what is due. Actions answer through MaxSdkScript, which changes the ready
 * state and raises the events, so this class holds no ready state of its own and asks MaxSdk for
 * it.
 */
#include "engine/vendor/MaxSdkSimulation.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/vendor/MaxSdk.h"
#include "engine/vendor/MaxSdkScript.h"

namespace Engine::Vendor {

// The seed fixes the sequence of draws, so the same calls in the same order give the same fills.
// The hook captures this, which is why the destructor has to remove it.
MaxSdkSimulation::MaxSdkSimulation(const MaxSimulationProfile& profile)
    : _profile(profile), _random(profile.seed) {
    _hook = Runtime::AddHook(FramePhase::Timers, [this] { Tick(); });
}

MaxSdkSimulation::~MaxSdkSimulation() {
    Runtime::RemoveHook(_hook);
}

bool MaxSdkSimulation::IsOnline() {
    return Application::InternetReachability() != NetworkReachability::NotReachable;
}

// Even with a delay of 0 the action does not run here, but in a later Tick.
void MaxSdkSimulation::After(double seconds, std::function<void()> action) {
    _pending.push_back({Time::RealtimeSinceStartup() + seconds, std::move(action)});
}

void MaxSdkSimulation::Tick() {
    // The order of the tests matters: the counter goes down only while a start is pending and the
    // device is online, so offline frames do not count. With initFrames 3 it goes 3, 2, 1, 0 and
    // the third online tick answers.
    if (_initPending && IsOnline() && --_initFramesLeft <= 0) {
        _initPending = false;
        MaxSdkScript::SdkInitialized(_profile.initSuccess, _profile.countryCode);
    }
    double now = Time::RealtimeSinceStartup();
    // Due actions in time order; an action may schedule more (they wait for a later frame).
    std::stable_sort(_pending.begin(), _pending.end(),
                     [](const Pending& a, const Pending& b) { return a.at < b.at; });
    // An action due exactly now still runs. With actions at 1.0, 2.0 and 3.0 and now at 2.0, the
    // first two run and the third stays.
    auto due = std::find_if(_pending.begin(), _pending.end(), [now](const Pending& p) { return p.at > now; });
    // The due actions are moved out before they run, because an action may call After, and growing
    // _pending would invalidate a loop over it.
    std::vector<Pending> run(std::make_move_iterator(_pending.begin()), std::make_move_iterator(due));
    _pending.erase(_pending.begin(), due);
    for (auto& p : run) p.action();
}

MaxErrorInfo MaxSdkSimulation::NextFailure() {
    // Goes round the list: with two failures the calls give 0, 1, 0. The list must not be empty,
    // which FromJson ensures for a list it reads.
    auto failure = _profile.failures[_nextFailure % _profile.failures.size()];
    ++_nextFailure;
    return failure;
}

bool MaxSdkSimulation::Fills(MaxAdFormat format) {
    float rate = _profile.Of(format).fillRate;
    // Rates of 1 and 0 are settled without a draw, so such a format does not shift the random
    // sequence of the others. At a rate of 0.3 a draw of 0.2 fills and one of 0.3 does not.
    return rate >= 1.0f || (rate > 0.0f && _random.Value() < rate);
}

void MaxSdkSimulation::OnInitialize() {
    // A repeated call must not restart the countdown.
    if (_initPending || MaxSdk::IsInitialized()) return;
    _initPending = true;
    _initFramesLeft = std::max(1, _profile.initFrames);
}

void MaxSdkSimulation::OnLoad(MaxAdFormat format, const std::string& adUnitId) {
    // Network and fill are decided when the latency ends, not at the call, so a load begun online
    // fails if the connection is gone by then. A network failure does not use up an entry of the
    // failures list.
    After(_profile.Of(format).loadLatency, [this, format, adUnitId] {
        if (!IsOnline())
            return MaxSdkScript::LoadFailed(format, adUnitId, {MaxErrorInfo::NoNetwork, "No Network"});
        if (!Fills(format)) return MaxSdkScript::LoadFailed(format, adUnitId, NextFailure());
        MaxAdInfo info;
        info.NetworkName = _profile.networkName;
        info.Revenue = _profile.Of(format).revenue;
        MaxSdkScript::Loaded(format, adUnitId, info);
    });
}

void MaxSdkSimulation::OnShow(MaxAdFormat format, const std::string& adUnitId, const std::string& placement,
                              bool wasReady) {
    if (!wasReady)
        return MaxSdkScript::DisplayFailed(format, adUnitId, {MaxErrorInfo::AdNotReady, "Ad not ready"});
    MaxAdInfo info;
    info.NetworkName = _profile.networkName;
    info.Placement = placement;
    info.Revenue = _profile.Of(format).revenue;
    MaxSdkScript::Displayed(format, adUnitId, info);
    MaxSdkScript::RevenuePaid(format, adUnitId, info);
    // The same info, placement included, goes with the display, the revenue, the close and the
    // reward of one show.
    After(_profile.Of(format).showDuration, [this, format, adUnitId, info] {
        bool rewarded = format == MaxAdFormat::Rewarded;
        if (rewarded && _profile.reward == MaxSimulationProfile::Reward::BeforeClose)
            MaxSdkScript::ReceivedReward(adUnitId, info);
        MaxSdkScript::Hidden(format, adUnitId, info);
        // Scheduled from within an action, so even a rewardDelay of 0 puts the reward in a later
        // tick than the close.
        if (rewarded && _profile.reward == MaxSimulationProfile::Reward::AfterClose)
            After(_profile.rewardDelay, [adUnitId, info] { MaxSdkScript::ReceivedReward(adUnitId, info); });
    });
}

void MaxSdkSimulation::OnCreateBanner(const std::string& adUnitId) {
    // A second create of the same unit would start a second refresh chain, and each chain would
    // load and pay.
    if (!_banners.insert(adUnitId).second) return;
    After(_profile.banner.loadLatency, [this, adUnitId] { LoadBanner(adUnitId); });
}

void MaxSdkSimulation::LoadBanner(const std::string& adUnitId) {
    // The banner loads again at every refresh, whatever the outcome.
    After(_profile.bannerRefresh, [this, adUnitId] { LoadBanner(adUnitId); });
    if (!IsOnline())
        return MaxSdkScript::LoadFailed(MaxAdFormat::Banner, adUnitId,
                                        {MaxErrorInfo::NoNetwork, "No Network"});
    if (!Fills(MaxAdFormat::Banner))
        return MaxSdkScript::LoadFailed(MaxAdFormat::Banner, adUnitId, NextFailure());
    MaxAdInfo info;
    info.NetworkName = _profile.networkName;
    info.Revenue = _profile.banner.revenue;
    MaxSdkScript::Loaded(MaxAdFormat::Banner, adUnitId, info);
    // Raised on the spot while the load answer above still waits in the queue, so handlers hear
    // the revenue first.
    if (MaxSdk::IsBannerShowing(adUnitId)) MaxSdkScript::RevenuePaid(MaxAdFormat::Banner, adUnitId, info);
}

void MaxSdkSimulation::OnShowBanner(const std::string& adUnitId) {
    // Before the first load there is nothing to pay for; LoadBanner then pays itself if the banner
    // is showing by that time.
    if (!MaxSdk::IsReady(MaxAdFormat::Banner, adUnitId)) return;
    MaxAdInfo info;
    info.NetworkName = _profile.networkName;
    info.Revenue = _profile.banner.revenue;
    MaxSdkScript::RevenuePaid(MaxAdFormat::Banner, adUnitId, info);
}

}  // namespace Engine::Vendor
