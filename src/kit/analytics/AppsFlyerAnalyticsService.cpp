/*
 * Drives the AppsFlyer SDK in two steps and then passes events to it. PreInitialize configures the
 * SDK from the settings that ResolveDependencies fetched, so it has to run after that. Initialize
 * builds the conversion listener, settles consent and only then starts the SDK and the revenue
 * connector. SendEvent turns each property into text for both the SDK and the event log.
 */
#include "kit/analytics/AppsFlyerAnalyticsService.h"

#include "engine/scene/GameObject.h"
#include "engine/vendor/AppsFlyer.h"
#include "engine/vendor/AppsFlyerAdRevenue.h"
#include "kit/analytics/IAnalyticsManagerSettings.h"
#include "kit/consent/IConsentManager.h"
#include "kit/core/GeneralUtility.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

using Engine::Vendor::AppsFlyer;

void AppsFlyerAnalyticsService::ResolveDependencies(IServiceLocator& serviceLocator) {
    AbstractAnalyticsService::ResolveDependencies(serviceLocator);
    _appsFlyerSettings = serviceLocator.Resolve<AppsFlyerSettings>();
    _privacyPolicySettings = serviceLocator.Resolve<PrivacyPolicySettings>();
}

void AppsFlyerAnalyticsService::PreInitialize() {
    LogInfo("PreInitialize AppsFlyer");
    AppsFlyer::SetIsDebug(IsExternalSdkInfoLogEnabled());
    Engine::Vendor::AppsFlyerAdRevenue::SetIsDebug(IsExternalSdkInfoLogEnabled());
    // Without settings both texts are empty and the SDK is still initialised with them.
    std::string devKey = _appsFlyerSettings ? _appsFlyerSettings->AppsFlyerAndroidDevKey().Value() : "";
    std::string appId = _appsFlyerSettings ? _appsFlyerSettings->IosAppId() : "";
    AppsFlyer::InitSdk(devKey, appId, _appsFlyerListener.Get());
    if (_privacyPolicySettings && _privacyPolicySettings->UseAdMobConsentForm())
        AppsFlyer::EnableTcfDataCollection(true);
}

void AppsFlyerAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    LogInfo("Initialize AppsFlyer (StartSdk)");

    // Each missing link (locator, manager settings, parent object) falls through to null, and the
    // listener object is then created without a parent.
    auto managerSettings = _serviceLocator ? _serviceLocator->Resolve<IAnalyticsManagerSettings>() : nullptr;
    auto* parent = managerSettings ? managerSettings->ParentObject() : nullptr;
    auto* go = parent ? Engine::GameObject::CreateChild(ListenerObjectName, parent->GetTransform())
                      : Engine::GameObject::Create(ListenerObjectName);
    auto& listener = go->AddComponent<AppsFlyerListener>();
    _appsFlyerListener = &listener;
    // Bound before success is reported below, because the installer resolves the listener from the
    // locator when it registers the conversion source.
    if (_serviceLocator) _serviceLocator->Bind<AppsFlyerListener>().FromInstance(listener);
    // The SDK is given the object's name, not a pointer, so this must be the same name the object
    // was created with above.
    AppsFlyer::GetConversionData(ListenerObjectName);

    auto consent = _serviceLocator ? _serviceLocator->Resolve<IConsentManager>() : nullptr;
    // Set before StartSdk so the SDK already has the consent data when it starts; a missing
    // consent manager counts as non-GDPR too.
    if (!(consent && consent->IsUserConsentMutable()))
        AppsFlyer::SetConsentData(Engine::Vendor::AppsFlyerConsent::ForNonGdprUser());

    AppsFlyer::StartSdk();
    Engine::Vendor::AppsFlyerAdRevenue::Start();
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void AppsFlyerAnalyticsService::SendEvent(const std::string& eventName, const PropertyMap* properties) {
    if (GeneralUtility::IsNullOrWhiteSpace(eventName)) return;
    std::vector<std::pair<std::string, std::string>> values;
    // The same texts are collected twice because the SDK takes a list of pairs and the log takes a
    // map. With no properties both stay empty, and the log gets an empty map, not null.
    PropertyMap texts;
    if (properties)
        for (auto& [key, value] : *properties) {
            values.emplace_back(key, value.ToString());
            texts.Set(key, value.ToString());
        }
    AppsFlyer::SendEvent(eventName, values);
    WriteEventLog(eventName, &texts);
}

}  // namespace OrvantSDK
