/*
 * Static front for the analytics services: each call checks its input where needed, finds its
 * service through Cached and forwards the arguments. Level and screen reports go to the game
 * service and currency flows and action counts to the heartbeat service, while currency getters
 * are stored in HeartbeatCurrentValues. The only state here is one weak pointer per service type,
 * so the services' lifetime stays with their owners.
 */
#include "kit/analytics/CommonEvents.h"

#include "kit/core/GeneralUtility.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {
namespace {
// Weak, so a new run's locator (after Orvant::ResetStatics) is looked up afresh.
template <class T>
std::shared_ptr<T> Cached() {
    // Each T gets its own static, so the service types never share a cache entry.
    static std::weak_ptr<T> cache;
    auto service = cache.lock();
    if (!service) {
        // A failed lookup is not remembered: the cache stays empty and the next call asks the
        // locator again, which lets a service bound later be found.
        service = Orvant::ServiceLocator().Resolve<T>();
        cache = service;
    }
    return service;
}
}  // namespace

std::shared_ptr<IAnalyticsGameService> CommonEvents::AnalyticsGameService() {
    return Cached<IAnalyticsGameService>();
}

std::shared_ptr<IHeartbeatService> CommonEvents::HeartbeatService() {
    return Cached<IHeartbeatService>();
}

std::shared_ptr<HeartbeatCurrentValues> CommonEvents::HeartbeatCurrentValues() {
    // The type needs its namespace here because the method of the same name hides it inside the
    // class.
    return Cached<OrvantSDK::HeartbeatCurrentValues>();
}

void CommonEvents::NotifyLevelStart(int level, const std::string& levelId, const PropertyMap* data) {
    if (auto s = AnalyticsGameService()) s->NotifyLevelStart(level, levelId, data);
}

void CommonEvents::NotifyLevelContinue(int level, const std::string& levelId, const PropertyMap* data) {
    if (auto s = AnalyticsGameService()) s->NotifyLevelContinue(level, levelId, data);
}

void CommonEvents::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                        const PropertyMap* data) {
    if (auto s = AnalyticsGameService()) s->NotifyLevelCompleted(level, levelId, completed, data);
}

void CommonEvents::SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                  const PropertyMap* parameters) {
    if (auto s = AnalyticsGameService()) s->SendScreenShow(screenName, levelNumber, parameters);
}

void CommonEvents::SendScreenAction(const std::string& screenName, const std::string& screenAction,
                                    std::optional<int> levelNumber, const PropertyMap* parameters) {
    if (auto s = AnalyticsGameService())
        s->SendScreenAction(screenName, screenAction, levelNumber, parameters);
}

void CommonEvents::AddCurrentCurrencyValue(const std::string& name, std::function<float()> getter) {
    if (!getter || GeneralUtility::IsNullOrWhiteSpace(name)) return;
    auto values = HeartbeatCurrentValues();
    // Stops when there is no store, when the name was new, or when its repeat was already noted.
    // For "coins" given three times, Add succeeds first, the second call logs, and the third is
    // silent.
    if (!values || values->Add(name, std::move(getter)) || !values->NoteRepeated(name)) return;
    if (auto logger = Orvant::Logger())
        logger->LogError("CommonEvents: currency " + name +
                         " is already registered; the first getter is kept.");
}

void CommonEvents::AddCurrencyIncome(const std::string& name, float value) {
    // Written as a negated comparison so that NaN is rejected too; value <= 0.0f would let it
    // through.
    if (!(value > 0.0f) || GeneralUtility::IsNullOrWhiteSpace(name)) return;
    if (auto s = HeartbeatService()) s->AddCurrencyIncome(name, value);
}

void CommonEvents::AddCurrencyExpense(const std::string& name, float value) {
    // The same test as for incomes: an expense is passed as a positive amount, so -1 is dropped
    // and not read as an income.
    if (!(value > 0.0f) || GeneralUtility::IsNullOrWhiteSpace(name)) return;
    if (auto s = HeartbeatService()) s->AddCurrencyExpense(name, value);
}

void CommonEvents::SetGameSpecificAction(const std::string& name, int count) {
    if (GeneralUtility::IsNullOrWhiteSpace(name)) return;
    if (auto s = HeartbeatService()) s->AddGameSpecificAction(name, count);
}

}  // namespace OrvantSDK
