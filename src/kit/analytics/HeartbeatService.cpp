/*
 * Gathers currency and action totals between heartbeats and sends them to the registered
 * listeners. StartCollecting creates a HeartbeatsCounter component, whose event brings a record to
 * OnHeartbeatDataReady; there the record is completed, handed to the listeners, and the totals are
 * cleared for the next interval. Amounts added while collecting is off are ignored. Listeners must
 * be registered before StartCollecting, which does nothing without them.
 */
#include "kit/analytics/HeartbeatService.h"

#include <algorithm>
#include <exception>

#include "engine/scene/GameObject.h"
#include "kit/core/EnumerationsUtility.h"
#include "kit/core/GeneralUtility.h"
#include "kit/core/ILogger.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {
namespace {
// The first value under a name fixes the stored type, and later ones are added only if the type
// matches: 5 and then 3 give 8. Currency maps hold float and the action map int32_t, so the types
// agree in this file.
template <class T>
void AddTo(PropertyMap& sums, const std::string& name, T value) {
    auto it = sums.find(name);
    if (it == sums.end()) {
        sums.Set(name, value);
    } else if (auto* sum = it->second.As<T>()) {
        it->second = T(*sum + value);
    }
}
// Rounding is applied to a copy at sending time, not to each amount: three incomes of 0.004 add up
// to 0.012 and go out as 0.01, where rounding each one first would give 0.
PropertyMap Rounded(const PropertyMap& sums) {
    PropertyMap out;
    for (auto& [name, value] : sums)
        if (auto* v = value.As<float>()) out.Set(name, GeneralUtility::RoundToDecimal(*v, 2));
    return out;
}
}  // namespace

void HeartbeatService::ResolveDependencies(IServiceLocator& serviceLocator) {
    _serviceLocator = &serviceLocator;
    _userInfo = serviceLocator.Resolve<IUserAnalyticsInfo>();
    _currentValues = serviceLocator.Resolve<HeartbeatCurrentValues>();
    Settings();
}

IAnalyticsManagerSettings* HeartbeatService::Settings() {
    // A failed lookup is not remembered, so settings that become available later are still found;
    // once found they are kept.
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
    if (!_heartbeatsCounter) {
        Engine::GameObject* parent = ParentObject();
        auto* object = parent ? Engine::GameObject::CreateChild(CounterObjectName, parent->GetTransform())
                              : Engine::GameObject::Create(CounterObjectName);
        auto& counter = object->AddComponent<HeartbeatsCounter>();
        // The counter stays off while its interval and subscription are put in place;
        // SetCollectingEnabled switches it on.
        counter.SetEnabled(false);
        counter.SetInterval(HeartbeatsInterval());
        _heartbeatsCounter = &counter;
        _heartbeatReady = counter.OnHeartbeatReady().Subscribe(
            [this](HeartbeatData& record) { OnHeartbeatDataReady(record); });
    }
    SetCollectingEnabled(true);
}

void HeartbeatService::SetCollectingEnabled(bool enabled) {
    // A repeated call with the same state must not reach ClearStatistics, or a second
    // StartCollecting would wipe the totals gathered so far.
    if (_isCollectingEnabled == enabled) return;
    ClearStatistics();
    _isCollectingEnabled = enabled;
    if (auto* counter = _heartbeatsCounter.Get()) counter->SetEnabled(enabled);
    if (!_serviceLocator) return;
    if (auto logger = _serviceLocator->Resolve<ILogger>())
        logger->LogInfo(enabled ? "HeartbeatService: Collecting started."
                                : "HeartbeatService: Collecting stopped.");
}

void HeartbeatService::ClearStatistics() {
    if (auto* counter = _heartbeatsCounter.Get()) counter->ClearStatistics();
    _currencyIncomes.clear();
    _currencyExpenses.clear();
    _gameActions.clear();
}

void HeartbeatService::OnHeartbeatDataReady(HeartbeatData& record) {
    // Without user information the record keeps the orientation and battery values it came with.
    if (_userInfo) {
        record.SetScreenOrientation(EnumerationsUtility::GetName(_userInfo->ScreenOrientation()));
        record.SetBatteryStatus(Engine::BatteryStatusName(_userInfo->BatteryStatus()));
        record.SetBatteryLevel(GeneralUtility::RoundToDecimal(_userInfo->BatteryLevel(), 3));
    }
    PropertyMap current;
    if (_currentValues) {
        for (auto& [name, getter] : _currentValues->Values()) {
            if (!getter) continue;
            // Getters are game code, so a std::exception from one costs only its own entry: if
            // "coins" throws, the record lacks "coins" but the other currencies are still read and
            // the heartbeat goes out.
            try {
                current.Set(name, GeneralUtility::RoundToDecimal(getter(), 2));
            } catch (const std::exception& e) {
                if (auto logger = _serviceLocator ? _serviceLocator->Resolve<ILogger>() : nullptr)
                    logger->LogError("HeartbeatService: current value '" + name + "' failed: " + e.what());
            }
        }
    }
    record.SetCurrentValues(std::move(current));
    record.SetIncomeValues(Rounded(_currencyIncomes));
    record.SetExpensesValues(Rounded(_currencyExpenses));
    record.SetGameSpecificActions(_gameActions);
    // Looping over a copy lets a listener register another one during sending, which could
    // otherwise invalidate the iterators; the newcomer first hears the next heartbeat.
    auto listeners = _heartbeatListeners;
    for (auto& l : listeners) l->SendHeartbeat(record);
    ClearStatistics();
}

void HeartbeatService::Dispose() {
    // The subscription goes first, because its handler captures this and must not run once
    // disposal has begun.
    _heartbeatReady = Engine::Subscription();
    SetCollectingEnabled(false);
    ClearStatistics();
    _heartbeatListeners.clear();
    // This object comes from the service locator, so the game's registered getters are dropped for
    // everyone who shares it.
    if (_currentValues) _currentValues->Clear();
}

void HeartbeatService::AddCurrencyIncome(const std::string& valueName, float value) {
    if (_isCollectingEnabled) AddTo(_currencyIncomes, valueName, value);
}

void HeartbeatService::AddCurrencyExpense(const std::string& valueName, float value) {
    if (_isCollectingEnabled) AddTo(_currencyExpenses, valueName, value);
}

// The count adds to the action's total, so counts of 2 and 3 for one action are sent as 5.
void HeartbeatService::AddGameSpecificAction(const std::string& action, int count) {
    if (_isCollectingEnabled) AddTo(_gameActions, action, int32_t(count));
}

void HeartbeatService::RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> listener) {
    // Duplicates are recognised by pointer, so the same object gets each heartbeat once, while two
    // separate objects of one class both receive it.
    if (!listener || std::find(_heartbeatListeners.begin(), _heartbeatListeners.end(), listener) !=
                         _heartbeatListeners.end())
        return;
    _heartbeatListeners.push_back(std::move(listener));
}

}  // namespace OrvantSDK
