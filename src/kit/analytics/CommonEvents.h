#pragma once
// The game's entry to the kit's analytics: level and screen reports, forwarded to
// the game analytics service, and the heartbeat inputs (current currency values,
// currency incomes and expenses, counted game actions). Each service is looked up
// in the kit's locator on use until it is found; while analytics is not set up
// (switched off, or not installed yet) a call does nothing and raises no error.
// Blank names, missing getters and incomes or expenses of 0 or below are ignored.
// A currency name registered a second time keeps its first getter; the repeat is
// logged as an error once per name.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kit/analytics/HeartbeatCurrentValues.h"
#include "kit/analytics/IAnalyticsGameService.h"
#include "kit/analytics/IHeartbeatService.h"

namespace OrvantSDK {

class CommonEvents {
public:
    static void NotifyLevelStart(int level, const std::string& levelId, const PropertyMap* data = nullptr);
    static void NotifyLevelContinue(int level, const std::string& levelId, const PropertyMap* data = nullptr);
    static void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                     const PropertyMap* data = nullptr);
    static void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber = std::nullopt,
                               const PropertyMap* parameters = nullptr);
    static void SendScreenAction(const std::string& screenName, const std::string& screenAction,
                                 std::optional<int> levelNumber = std::nullopt,
                                 const PropertyMap* parameters = nullptr);

    static void AddCurrentCurrencyValue(const std::string& name, std::function<float()> getter);
    static void AddCurrencyIncome(const std::string& name, float value);
    static void AddCurrencyExpense(const std::string& name, float value);
    // Any count, 0 and negative ones included.
    static void SetGameSpecificAction(const std::string& name, int count);

    // The services, or null; each kept while the locator holds it.
    static std::shared_ptr<IAnalyticsGameService> AnalyticsGameService();
    static std::shared_ptr<IHeartbeatService> HeartbeatService();
    static std::shared_ptr<OrvantSDK::HeartbeatCurrentValues> HeartbeatCurrentValues();
};

}  // namespace OrvantSDK
