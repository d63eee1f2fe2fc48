#include "kit/analytics/CommonEvents.h"

#include "kit/core/Orvant.h"

namespace OrvantSDK {
namespace {
// Weak, so a new run's locator (after Orvant::ResetStatics) is looked up afresh.
std::weak_ptr<IAnalyticsGameService>& Cached() {
    static std::weak_ptr<IAnalyticsGameService> service;
    return service;
}
}  // namespace

std::shared_ptr<IAnalyticsGameService> CommonEvents::AnalyticsGameService() {
    auto service = Cached().lock();
    if (!service) {
        service = Orvant::ServiceLocator().Resolve<IAnalyticsGameService>();
        Cached() = service;
    }
    return service;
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

}  // namespace OrvantSDK
