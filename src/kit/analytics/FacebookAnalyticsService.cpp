/*
 * Starts the Facebook SDK and passes the outcome to the base class. Initialize hands the SDK a
 * callback, which ends in OnInitComplete, where one status, Success or Failed, is reported. The
 * tracking flag travels inside the callback, so the value given to Initialize is the one applied.
 */
#include "kit/analytics/FacebookAnalyticsService.h"

#include "engine/vendor/FacebookSdk.h"
#include "kit/core/FacebookSDKConstants.h"

namespace OrvantSDK {

using Engine::Vendor::FacebookSdk;

void FacebookAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    LogInfo("Initialize Facebook");
    // The callback captures a raw this; the expired token shows that the service is gone before
    // this is touched.
    std::weak_ptr<bool> alive = _alive;
    FacebookSdk::Init([this, alive, isTrackingEnabled] {
        if (!alive.expired()) OnInitComplete(isTrackingEnabled);
    });
}

void FacebookAnalyticsService::OnInitComplete(bool isTrackingEnabled) {
    LogInfo("Enable Facebook Core LDU");
    FacebookSdk::SetDataProcessingOptions(FacebookSDKConstants::DataProcessingStrings(),
                                          FacebookSDKConstants::DataProcessingCountry,
                                          FacebookSDKConstants::DataProcessingState);
    // Both tracking switches are set before ActivateApp, so activation already runs under the
    // user's choice.
    FacebookSdk::SetAdvertiserTrackingEnabled(isTrackingEnabled);
    FacebookSdk::SetAdvertiserIdCollectionEnabled(isTrackingEnabled);
    if (FacebookSdk::IsInitialized()) {
        FacebookSdk::ActivateApp();
        InvokeOnServiceInitialized(InitializationStatus::Success);
    } else {
        LogError("Facebook SDK is not initialized");
        InvokeOnServiceInitialized(InitializationStatus::Failed);
    }
}

void FacebookAnalyticsService::SendEvent(const std::string&, const PropertyMap*) {
    LogError("Facebook Analytics event sending not supported");
}

}  // namespace OrvantSDK
