#pragma once
// What the kit's analytics back-ends share: the start-up contract, the locator
// and the logging settings taken in ResolveDependencies, the kit logger's lines
// and the event log every back-end writes for each event it sends.
#include <memory>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "kit/analytics/IAnalytics.h"
#include "kit/core/AbstractInitializable.h"
#include "kit/core/IResolvable.h"
#include "kit/core/LoggingSettings.h"

namespace OrvantSDK {

class AbstractAnalyticsService : public AbstractInitializable, public IAnalytics, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<AbstractInitializable, IAnalytics, IResolvable>;

    void ResolveDependencies(IServiceLocator& serviceLocator) override;

protected:
    // Whether the outside SDKs' own information logs are on (off without logging settings).
    bool IsExternalSdkInfoLogEnabled() const;
    static void LogInfo(std::string_view text);
    static void LogError(std::string_view text);
    // The kit logger's event line and the "analytics" trace line, under this back-end's name.
    void WriteEventLog(std::string_view eventName, const PropertyMap* properties) const;
    void WriteEventLog(std::string_view serviceName, std::string_view eventName,
                       const PropertyMap* properties) const;
    // A copy of the object template under the analytics parent object (the module's set-up), or
    // null when no template has the address or it builds nothing.
    Engine::GameObject* InstantiateUnderParent(std::string_view address) const;

    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<LoggingSettings> _loggingSettings;
};

}  // namespace OrvantSDK
