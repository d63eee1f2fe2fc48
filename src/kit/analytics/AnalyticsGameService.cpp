/*
 * Holds the receivers and the last completed level, and passes level and screen calls on to the
 * former. ResolveDependencies has to run before the heartbeat methods, which do nothing while no
 * heartbeat service is held; level and screen calls work without it. The saved level is cached on
 * first use and written through to PlayerPrefs when it changes.
 */
#include "kit/analytics/AnalyticsGameService.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

void AnalyticsGameService::ResolveDependencies(IServiceLocator& serviceLocator) {
    _serviceLocator = &serviceLocator;
    _heartbeatService = serviceLocator.Resolve<IHeartbeatService>();
    _settings = serviceLocator.Resolve<IAnalyticsManagerSettings>();
}

bool AnalyticsGameService::IsLegacyEventSystemEnabled() {
    // Looks again on each call until settings are found, then keeps them. The locator is held as a
    // raw pointer, so it must still exist at that point.
    if (!_settings && _serviceLocator) _settings = _serviceLocator->Resolve<IAnalyticsManagerSettings>();
    return _settings && _settings->UseLegacyEventSystem();
}

int AnalyticsGameService::LastNotifiedLevelCompleteValue() {
    // A negative value means not read yet; later calls use the cached number and don't see a
    // change made directly in the store.
    if (_currentNotifiedLevelCompleteValue < 0)
        _currentNotifiedLevelCompleteValue =
            Engine::PlayerPrefs::GetInt(CurrentNotifiedLevelCompletePrefsKey, 0);
    return _currentNotifiedLevelCompleteValue;
}

void AnalyticsGameService::SetLastNotifiedLevelCompleteValue(int value) {
    // Comparing through the getter loads the stored level first, so with 20 stored, setting 20 on
    // a fresh service writes nothing.
    if (value == LastNotifiedLevelCompleteValue()) return;
    _currentNotifiedLevelCompleteValue = value;
    Engine::PlayerPrefs::SetInt(CurrentNotifiedLevelCompletePrefsKey, value);
}

void AnalyticsGameService::AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> receiver) {
    // The cast refuses any receiver that is itself a game service, since one that forwards back
    // here would recurse without end.
    if (!receiver || dynamic_cast<IAnalyticsGameService*>(receiver.get()) ||
        std::find(_analyticsGame.begin(), _analyticsGame.end(), receiver) != _analyticsGame.end())
        return;
    _analyticsGame.push_back(std::move(receiver));
}

void AnalyticsGameService::AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> listener) {
    if (_heartbeatService) _heartbeatService->RegisterHeartbeatListener(std::move(listener));
}

void AnalyticsGameService::StartHeartbeatsCollecting() {
    if (_heartbeatService) _heartbeatService->StartCollecting();
}

void AnalyticsGameService::NotifyLevelStart(int level, const std::string& levelId, const PropertyMap* data) {
    ForEach([&](IAnalyticsGame& r) { r.NotifyLevelStart(level, levelId, data); });
    _onAnyEventSent.Invoke();
}

void AnalyticsGameService::NotifyLevelContinue(int level, const std::string& levelId,
                                               const PropertyMap* data) {
    ForEach([&](IAnalyticsGame& r) { r.NotifyLevelContinue(level, levelId, data); });
    _onAnyEventSent.Invoke();
}

void AnalyticsGameService::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                const PropertyMap* data) {
    ForEach([&](IAnalyticsGame& r) { r.NotifyLevelCompleted(level, levelId, completed, data); });
    // Must stay between the two neighbouring steps: receivers compare the win with the old level,
    // while subscribers to the event already read the new one.
    if (completed) SetLastNotifiedLevelCompleteValue(level);
    _onAnyEventSent.Invoke();
}

void AnalyticsGameService::SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                          const PropertyMap* data) {
    ForEach([&](IAnalyticsGame& r) { r.SendScreenShow(screenName, levelNumber, data); });
}

void AnalyticsGameService::SendScreenAction(const std::string& screenName, const std::string& actionName,
                                            std::optional<int> levelNumber, const PropertyMap* data) {
    ForEach([&](IAnalyticsGame& r) { r.SendScreenAction(screenName, actionName, levelNumber, data); });
}

}  // namespace OrvantSDK
