#pragma once
// The heartbeats: listeners, the collecting switch and the currency and action sums
// of the current period. Collecting starts only when a listener is registered.
// The module's set-up (interval, parent object) is read when needed, so a service
// made before the analytics module has bound its set-up falls back to the
// defaults (30 s, no parent).
#include <memory>
#include <vector>

#include "kit/analytics/HeartbeatCurrentValues.h"
#include "kit/analytics/IAnalyticsManagerSettings.h"
#include "kit/analytics/IHeartbeatService.h"
#include "kit/analytics/PropertyMap.h"
#include "kit/core/IResolvable.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class HeartbeatService : public IHeartbeatService, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<IHeartbeatService, IResolvable>;
    static constexpr float DefaultHeartbeatsInterval = 30.0f;

    void ResolveDependencies(IServiceLocator& serviceLocator) override;
    void StartCollecting() override;
    void AddCurrencyIncome(const std::string& valueName, float value) override;
    void AddCurrencyExpense(const std::string& valueName, float value) override;
    void AddGameSpecificAction(const std::string& action, int count) override;
    void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> listener) override;

    bool IsCollectingEnabled() const { return _isCollectingEnabled; }
    float HeartbeatsInterval();
    Engine::GameObject* ParentObject();
    const std::vector<std::shared_ptr<IAnalyticsHeartbeats>>& Listeners() const {
        return _heartbeatListeners;
    }

private:
    IAnalyticsManagerSettings* Settings();
    void SetCollectingEnabled(bool enabled);
    void ClearStatistics();

    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<IAnalyticsManagerSettings> _settings;
    std::shared_ptr<HeartbeatCurrentValues> _currentValues;
    std::vector<std::shared_ptr<IAnalyticsHeartbeats>> _heartbeatListeners;
    PropertyMap _currencyIncomes;
    PropertyMap _currencyExpenses;
    PropertyMap _gameActions;
    bool _isCollectingEnabled = false;
};

}  // namespace OrvantSDK
