#include "services/AdvertisingAdapter.h"

#include "core/saves/Saves.h"

using Modules::Saves::Saves;

bool AdvertisingAdapter::ShowInterstitial(const std::string& placement) {
    (void)placement;
    return false;  // forced rewarded ads show none; the kit offers none yet
}

void AdvertisingAdapter::ShowRewardedVideo(std::function<void()> callback, const std::string& placement) {
    (void)placement;
    if (Saves::ForceRewardedAds().Value() == 1 && callback) callback();
}

bool AdvertisingAdapter::IsRewardedVideoAvailable(const std::string& placement) const {
    (void)placement;
    return false;
}
