/*
 * Takes in named amounts and action counts from the game and listeners from the back-ends; a
 * listener has to be registered before StartCollecting for collecting to begin.
 */
#pragma once
// Collects usage heartbeats and hands each to the registered listeners.
#include <memory>
#include <string>

#include "kit/analytics/IAnalyticsHeartbeats.h"

namespace OrvantSDK {

class IHeartbeatService {
public:
    virtual ~IHeartbeatService() = default;
    virtual void StartCollecting() = 0;
    virtual void AddCurrencyIncome(const std::string& valueName, float value) = 0;
    // An expense is passed as a positive amount: spending 3 is 3, not -3.
    virtual void AddCurrencyExpense(const std::string& valueName, float value) = 0;
    virtual void AddGameSpecificAction(const std::string& action, int count) = 0;
    virtual void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> listener) = 0;
};

}  // namespace OrvantSDK
