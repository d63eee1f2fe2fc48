/*
 * Looks up the record's ad type in a map and calls the same Send method on the receivers filed
 * there, one after another, inside the caller's own call; mediation events go the same way through
 * a flat list. Nothing is queued, so a receiver misses what was sent before it was added. A full
 * view first raises a counter in PlayerPrefs, which GetFullViewsCount reads back; the object
 * itself holds no count, so a second instance sees the same numbers.
 */
#include "kit/analytics/AnalyticsAdsService.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "kit/ads/IAdActionParams.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {
namespace {
const char* AdTypeText(AdType type) {
    switch (type) {
        case AdType::None:
            return "None";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Banner:
            return "Banner";
    }
    // Reached by a value outside the enumerators above, such as several flags combined.
    return "Unknown";
}
}  // namespace

void AnalyticsAdsService::AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> receiver, AdType type) {
    // An ads service is also an IAnalyticsAds, so one added to itself would call itself without
    // end. The cast finds it behind the base pointer; it and null are dropped silently.
    if (!receiver || dynamic_cast<IAnalyticsAdsService*>(receiver.get())) return;
    // Filed under the exact value: a combination of flags would not be found by an event of a
    // single type, so a receiver for two types is added twice.
    auto& list = _analyticsAdsByAdType[type];
    if (std::find(list.begin(), list.end(), receiver) != list.end()) return;
    list.push_back(std::move(receiver));
}

void AnalyticsAdsService::AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> receiver) {
    if (!receiver || dynamic_cast<IAnalyticsAdsService*>(receiver.get())) return;
    if (std::find(_analyticsAdMediations.begin(), _analyticsAdMediations.end(), receiver) !=
        _analyticsAdMediations.end())
        return;
    _analyticsAdMediations.push_back(std::move(receiver));
}

const std::vector<std::shared_ptr<IAnalyticsAds>>& AnalyticsAdsService::AnalyticsAds(AdType type) const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<std::shared_ptr<IAnalyticsAds>> none;
    auto it = _analyticsAdsByAdType.find(type);
    return it == _analyticsAdsByAdType.end() ? none : it->second;
}

int AnalyticsAdsService::GetFullViewsCount(AdType type) {
    if (type == AdType::RewardedVideo) return Engine::PlayerPrefs::GetInt(RewardedVideoWatchedCountKey, 0);
    if (type == AdType::Interstitial) return Engine::PlayerPrefs::GetInt(InterstitialWatchedCountKey, 0);
    std::string text = std::string("Counting full AdType(") + AdTypeText(type) + ") views not implemented";
    // The exception follows with or without a logger.
    if (auto logger = Orvant::Logger()) logger->LogError(text);
    throw std::invalid_argument(text);
}

// Can stay out of the header because the Send methods that use it are defined here too.
template <class F>
void AnalyticsAdsService::ForEachAds(const IAdActionParams& params, F call) {
    auto it = _analyticsAdsByAdType.find(params.AdType());
    if (it == _analyticsAdsByAdType.end()) return;
    auto receivers = it->second;  // a receiver may register another meanwhile
    for (auto& r : receivers) call(*r);
}

// The one argument names both the method defined here and the receiver method it calls.
#define ORVANT_FORWARD_AD_EVENT(Operation)                                  \
    void AnalyticsAdsService::Operation(const IAdActionParams& params) {    \
        ForEachAds(params, [&](IAnalyticsAds& r) { r.Operation(params); }); \
    }
ORVANT_FORWARD_AD_EVENT(SendAdRequested)
ORVANT_FORWARD_AD_EVENT(SendAdLoaded)
ORVANT_FORWARD_AD_EVENT(SendAdLoadFailed)
ORVANT_FORWARD_AD_EVENT(SendAdTryShow)
ORVANT_FORWARD_AD_EVENT(SendAdShow)
ORVANT_FORWARD_AD_EVENT(SendAdShowFailed)
ORVANT_FORWARD_AD_EVENT(SendAdNeeded)
ORVANT_FORWARD_AD_EVENT(SendAdClosed)
ORVANT_FORWARD_AD_EVENT(SendAdClicked)
ORVANT_FORWARD_AD_EVENT(SendAdImpressionReceived)
#undef ORVANT_FORWARD_AD_EVENT

void AnalyticsAdsService::SendAdFullyWatched(const IAdActionParams& params) {
    // A banner leaves the key null: nothing is counted, but the event is still forwarded below.
    const char* key = params.AdType() == AdType::RewardedVideo  ? RewardedVideoWatchedCountKey
                      : params.AdType() == AdType::Interstitial ? InterstitialWatchedCountKey
                                                                : nullptr;
    if (key) {
        int32_t count = Engine::PlayerPrefs::GetInt(key, 0);
        // At INT32_MAX the count stays put, since adding one would overflow.
        if (count < INT32_MAX) Engine::PlayerPrefs::SetInt(key, count + 1);
    }
    ForEachAds(params, [&](IAnalyticsAds& r) { r.SendAdFullyWatched(params); });
}

void AnalyticsAdsService::SendMediationInit(const std::string& mediation, const std::string& version) {
    ForEachMediation([&](IAnalyticsAdMediations& r) { r.SendMediationInit(mediation, version); });
}

void AnalyticsAdsService::SendMediationInitSuccess(const std::string& mediation) {
    ForEachMediation([&](IAnalyticsAdMediations& r) { r.SendMediationInitSuccess(mediation); });
}

void AnalyticsAdsService::SendMediationInitFail(const std::string& mediation) {
    ForEachMediation([&](IAnalyticsAdMediations& r) { r.SendMediationInitFail(mediation); });
}

}  // namespace OrvantSDK
