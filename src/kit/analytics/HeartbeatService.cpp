#include "kit/analytics/HeartbeatService.h"

#include <algorithm>

#include "kit/core/ILogger.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {
namespace {
template <class T>
void AddTo(PropertyMap& sums, const std::string& name, T value) {
    auto it = sums.find(name);
    if (it == sums.end()) {
        sums.Set(name, value);
    } else if (auto* sum = it->second.As<T>()) {
        it->second = T(*sum + value);
    }
}
}  // namespace

void HeartbeatService::ResolveDependencies(IServiceLocator& serviceLocator) {
    _serviceLocator = &serviceLocator;
    _currentValues = serviceLocator.Resolve<HeartbeatCurrentValues>();
    Settings();
}

IAnalyticsManagerSettings* HeartbeatService::Settings() {
    if (!_settings && _serviceLocator) _settings = _serviceLocator->Resolve<IAnalyticsManagerSettings>();
    return _settings.get();
}

float HeartbeatService::HeartbeatsInterval() {
    auto* s = Settings();
    return s ? s->HeartbeatsInterval() : DefaultHeartbeatsInterval;
}

Engine::GameObject* HeartbeatService::ParentObject() {
    auto* s = Settings();
    return s ? s->ParentObject() : nullptr;
}

void HeartbeatService::StartCollecting() {
    if (_heartbeatListeners.empty()) return;
    SetCollectingEnabled(true);
}

void HeartbeatService::SetCollectingEnabled(bool enabled) {
    if (_isCollectingEnabled == enabled) return;
    ClearStatistics();
    _isCollectingEnabled = enabled;
    if (!_serviceLocator) return;
    if (auto logger = _serviceLocator->Resolve<ILogger>())
        logger->LogInfo(enabled ? "HeartbeatService: Collecting started."
                                : "HeartbeatService: Collecting stopped.");
}

void HeartbeatService::ClearStatistics() {
    _currencyIncomes.clear();
    _currencyExpenses.clear();
    _gameActions.clear();
}

void HeartbeatService::AddCurrencyIncome(const std::string& valueName, float value) {
    if (_isCollectingEnabled) AddTo(_currencyIncomes, valueName, value);
}

void HeartbeatService::AddCurrencyExpense(const std::string& valueName, float value) {
    if (_isCollectingEnabled) AddTo(_currencyExpenses, valueName, value);
}

void HeartbeatService::AddGameSpecificAction(const std::string& action, int count) {
    if (_isCollectingEnabled) AddTo(_gameActions, action, int32_t(count));
}

void HeartbeatService::RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> listener) {
    if (!listener || std::find(_heartbeatListeners.begin(), _heartbeatListeners.end(), listener) !=
                         _heartbeatListeners.end())
        return;
    _heartbeatListeners.push_back(std::move(listener));
}

}  // namespace OrvantSDK
