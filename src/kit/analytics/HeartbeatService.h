#pragma once
// The heartbeats: listeners, the collecting switch, the counter component and the
// currency and action sums of the current period.
// - StartCollecting (once the analytics start-up has finished) does nothing without
//   a listener; else it creates, once, the object "HeartbeatService" under the
//   analytics parent object with a HeartbeatsCounter at the set interval, and
//   switches collecting on ("HeartbeatService: Collecting started.").
// - Incomes, expenses and game actions are summed per name only while collecting.
// - Each heartbeat the counter reports gets the device record's orientation and
//   battery (level to 3 decimals), the current values (2 decimals), the sums
//   (2 decimals) and action counts, goes to every listener, and every statistic
//   starts again.
// The module's set-up (interval, parent object) is read when needed, so a service
// made before the analytics module has bound its set-up falls back to the
// defaults (30 s, no parent: the active scene). Dispose (also on destruction)
// leaves the counter, stops collecting and forgets listeners and getters.
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "kit/analytics/HeartbeatCurrentValues.h"
#include "kit/analytics/HeartbeatsCounter.h"
#include "kit/analytics/IAnalyticsManagerSettings.h"
#include "kit/analytics/IHeartbeatService.h"
#include "kit/analytics/IUserAnalyticsInfo.h"
#include "kit/analytics/PropertyMap.h"
#include "kit/core/IResolvable.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class HeartbeatService : public IHeartbeatService, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<IHeartbeatService, IResolvable>;
    static constexpr float DefaultHeartbeatsInterval = 30.0f;
    static constexpr const char* CounterObjectName = "HeartbeatService";

    ~HeartbeatService() override {
        _serviceLocator = nullptr;  // the locator may be going: nothing is logged
        Dispose();
    }
    void Dispose();

    void ResolveDependencies(IServiceLocator& serviceLocator) override;
    void StartCollecting() override;
    void AddCurrencyIncome(const std::string& valueName, float value) override;
    void AddCurrencyExpense(const std::string& valueName, float value) override;
    void AddGameSpecificAction(const std::string& action, int count) override;
    void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> listener) override;

    bool IsCollectingEnabled() const { return _isCollectingEnabled; }
    float HeartbeatsInterval();
    Engine::GameObject* ParentObject();
    // The counter component (null before the first start, or once its object is gone).
    HeartbeatsCounter* Counter() const { return _heartbeatsCounter.Get(); }
    const std::vector<std::shared_ptr<IAnalyticsHeartbeats>>& Listeners() const {
        return _heartbeatListeners;
    }

private:
    IAnalyticsManagerSettings* Settings();
    void SetCollectingEnabled(bool enabled);
    void ClearStatistics();
    void OnHeartbeatDataReady(HeartbeatData& record);

    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<IAnalyticsManagerSettings> _settings;
    std::shared_ptr<HeartbeatCurrentValues> _currentValues;
    std::shared_ptr<IUserAnalyticsInfo> _userInfo;
    std::vector<std::shared_ptr<IAnalyticsHeartbeats>> _heartbeatListeners;
    PropertyMap _currencyIncomes;
    PropertyMap _currencyExpenses;
    PropertyMap _gameActions;
    Engine::Ref<HeartbeatsCounter> _heartbeatsCounter;
    Engine::Subscription _heartbeatReady;
    bool _isCollectingEnabled = false;
};

}  // namespace OrvantSDK
