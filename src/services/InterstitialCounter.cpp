/*
 * The kit's try-show event covers more than one ad type, so the handler filters for interstitials
 * before it adds to the save.
 */
#include "services/InterstitialCounter.h"

#include "core/saves/Saves.h"
#include "kit/ads/OrvantAdvertising.h"

void InterstitialCounter::Start() {
    _tryShow = OrvantSDK::OrvantAdvertising::OnAdTryShow().Subscribe([](OrvantSDK::AdType type) {
        if (type == OrvantSDK::AdType::Interstitial) Modules::Saves::Saves::AddWatchedInterstitial();
    });
}
