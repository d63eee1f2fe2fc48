/*
 * Adds the AppLovin installer to the kit's service locator when its start-up hook runs.
 */
#include "kit/ads/AppLovinAdvertisingConfiguration.h"

#include "kit/ads/AppLovinInstaller.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void AppLovinAdvertisingConfiguration::Configure() {
    Orvant::ServiceLocator().AddInstaller(std::make_shared<AppLovinInstaller>());
}

}  // namespace OrvantSDK
