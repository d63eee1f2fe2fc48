#include "kit/analytics/AnalyticsAdsService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/storage/PlayerPrefs.h"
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
    return "Unknown";
}
}  // namespace

void AnalyticsAdsService::AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> receiver, AdType type) {
    if (!receiver || dynamic_cast<IAnalyticsAdsService*>(receiver.get())) return;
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
    static const std::vector<std::shared_ptr<IAnalyticsAds>> none;
    auto it = _analyticsAdsByAdType.find(type);
    return it == _analyticsAdsByAdType.end() ? none : it->second;
}

int AnalyticsAdsService::GetFullViewsCount(AdType type) {
    if (type == AdType::RewardedVideo) return Engine::PlayerPrefs::GetInt(RewardedVideoWatchedCountKey, 0);
    if (type == AdType::Interstitial) return Engine::PlayerPrefs::GetInt(InterstitialWatchedCountKey, 0);
    std::string text = std::string("Counting full AdType(") + AdTypeText(type) + ") views not implemented";
    if (auto logger = Orvant::Logger()) logger->LogError(text);
    throw std::invalid_argument(text);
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
