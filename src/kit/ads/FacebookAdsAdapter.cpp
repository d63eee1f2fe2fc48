/*
 * Passes the start and the data-use options on to the Audience Network, logging each if a logger
 * exists. The start goes through once per adapter object, whereas the options are sent on every
 * call.
 */
#include "kit/ads/FacebookAdsAdapter.h"

#include "engine/vendor/AudienceNetwork.h"
#include "kit/core/FacebookSDKConstants.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

using Engine::Vendor::AudienceNetwork;

void FacebookAdsAdapter::Initialize() {
    if (_isInitialized) return;
    if (auto logger = Orvant::Logger())
        logger->LogInfo("Initializing Facebook Ads Adapter: " + AudienceNetwork::BuildVersion());
    AudienceNetwork::Initialize();
    _isInitialized = true;
}

void FacebookAdsAdapter::SetDataProcessingOptions() {
    if (auto logger = Orvant::Logger()) logger->LogInfo("Enable Facebook Audience Network LDU");
    AudienceNetwork::SetDataProcessingOptions(FacebookSDKConstants::DataProcessingStrings(), 0, 0);
}

}  // namespace OrvantSDK
