/*
 * Starts the AppMetrica client from its template object and reports events to it as JSON.
 * ResolveDependencies comes before Initialize, which reads the API key from the settings found
 * there.
 */
#include "kit/analytics/AppMetricaAnalyticsService.h"

#include "kit/analytics/JsonWriter.h"
#include "kit/core/GeneralUtility.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

using Engine::Vendor::AppMetrica;

void AppMetricaAnalyticsService::ResolveDependencies(IServiceLocator& serviceLocator) {
    AbstractAnalyticsService::ResolveDependencies(serviceLocator);
    _appMetricaSettings = serviceLocator.Resolve<AppMetricaSettings>();
}

void AppMetricaAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    LogInfo("Initialize AppMetrica");
    auto* instance = InstantiateUnderParent(AppMetrica::TemplateAddress);
    auto* client = instance ? instance->GetComponentInChildren<AppMetrica>(true) : nullptr;
    // Covers both a template that could not be instantiated and one without the component. Either
    // way listeners are told of the failure.
    if (!client) {
        LogError("AppMetrica doesn't exist");
        InvokeOnServiceInitialized(InitializationStatus::Failed);
        return;
    }
    _client = client;
    // Set before the client starts, so the choice already holds during its start-up.
    client->SetLogs(IsExternalSdkInfoLogEnabled());
    client->Initialize(_appMetricaSettings ? _appMetricaSettings->AppMetricaApiKey().Value() : "");
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void AppMetricaAnalyticsService::SendEvent(const std::string& eventName, const PropertyMap* properties) {
    if (GeneralUtility::IsNullOrWhiteSpace(eventName)) return;
    auto& reporter = AppMetrica::Instance();
    // Null properties report the name alone, unlike an empty map, which is still written as JSON.
    reporter.ReportEvent(eventName,
                         properties ? std::optional(JsonWriter::Write(*properties)) : std::nullopt);
    reporter.SendEventsBuffer();
    WriteEventLog(eventName, properties);
}

}  // namespace OrvantSDK
