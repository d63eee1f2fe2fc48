/*
 * Gives a back-end its way to the kit logger, the event log and the object templates.
 * ResolveDependencies should run before the rest: until then the SDK log switch reads as off and
 * template copies get no parent. The logger is asked for anew at each call, not kept.
 */
#include "kit/analytics/AbstractAnalyticsService.h"

#include "engine/scene/Templates.h"
#include "kit/analytics/AnalyticsEventLog.h"
#include "kit/analytics/IAnalyticsManagerSettings.h"
#include "kit/core/IServiceLocator.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void AbstractAnalyticsService::ResolveDependencies(IServiceLocator& serviceLocator) {
    // A plain pointer that InstantiateUnderParent resolves through later, so the locator must
    // still be alive then.
    _serviceLocator = &serviceLocator;
    _loggingSettings = serviceLocator.Resolve<LoggingSettings>();
}

bool AbstractAnalyticsService::IsExternalSdkInfoLogEnabled() const {
    return _loggingSettings && _loggingSettings->IsExternalSdkInfoLogEnabled();
}

void AbstractAnalyticsService::LogInfo(std::string_view text) {
    if (auto logger = Orvant::Logger()) logger->LogInfo(text);
}

void AbstractAnalyticsService::LogError(std::string_view text) {
    if (auto logger = Orvant::Logger()) logger->LogError(text);
}

void AbstractAnalyticsService::WriteEventLog(std::string_view eventName,
                                             const PropertyMap* properties) const {
    WriteEventLog(ServiceName(), eventName, properties);
}

void AbstractAnalyticsService::WriteEventLog(std::string_view serviceName, std::string_view eventName,
                                             const PropertyMap* properties) const {
    AnalyticsEventLog::Write(Orvant::Logger().get(), serviceName, eventName, properties);
}

Engine::GameObject* AbstractAnalyticsService::InstantiateUnderParent(std::string_view address) const {
    if (!Engine::Templates::Has(address)) return nullptr;
    auto settings = _serviceLocator ? _serviceLocator->Resolve<IAnalyticsManagerSettings>() : nullptr;
    // A missing locator, settings record or parent object does not stop the copy; it is then made
    // with a null parent.
    auto* parent = settings ? settings->ParentObject() : nullptr;
    return Engine::Instantiate(address, parent ? &parent->GetTransform() : nullptr);
}

}  // namespace OrvantSDK
