/*
 * Subscribes to the remote configuration's ready event and, when it fires, reads two values and
 * passes them on as one name and value pair. The subscription lasts from Awake to OnDestroy,
 * because its callback uses this object.
 */
#include "services/FirebaseRemoteConfigReporter.h"

#include "engine/core/Log.h"
#include "kit/analytics/PropertyMap.h"
#include "kit/analytics/Zeptrix.h"
#include "kit/remoteconfig/RemoteConfigService.h"
#include "services/FirebaseRemoteConfigHandler.h"

namespace Jolvo {

namespace {
using OrvantSDK::Module::FirebaseSDK::RemoteConfig::RemoteConfigService;
}  // namespace

void FirebaseRemoteConfigReporter::Awake() {
    _onInitialized = RemoteConfigService::OnInitialized().Subscribe([this] { HandleRemoteConfigFBS(); });
}

void FirebaseRemoteConfigReporter::OnDestroy() {
    _onInitialized.Unsubscribe();
}

void FirebaseRemoteConfigReporter::HandleRemoteConfigFBS() {
    // Leaves unless both keys are known; the texts are checked separately below, since a known key
    // can still be empty.
    if (!RemoteConfigService::HasKey(_abTestNameKey) || !RemoteConfigService::HasKey(_abGroupKey)) return;
    const std::string testName = RemoteConfigService::GetString(_abTestNameKey);
    const std::string group = RemoteConfigService::GetString(_abGroupKey);
    if (testName.empty() || group.empty()) return;
    OrvantSDK::PropertyMap properties;
    // The property's name is itself a remote value: a test "speed" with group "b" gives speed = b.
    properties.Set(testName, group);
    ZeptrixSDK::Zeptrix::Instance().SetAbProperties(FirebaseRemoteConfigHandler::SOURCE_NAME_FIREBASE,
                                                    &properties);
    Engine::Log::Debug("FBS AB group: " + RemoteConfigService::Printable(group));
}

}  // namespace Jolvo
