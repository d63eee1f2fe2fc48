/*
 * Registers the adapter's installer with the shared service locator; the installer itself checks
 * the advertising settings before binding anything.
 */
#include "kit/ads/FacebookAdsAdapterConfiguration.h"

#include "kit/ads/FacebookAdsAdapterInstaller.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void FacebookAdsAdapterConfiguration::Configure() {
    Orvant::ServiceLocator().AddInstaller(std::make_shared<FacebookAdsAdapterInstaller>());
}

}  // namespace OrvantSDK
