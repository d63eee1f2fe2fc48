#pragma once
// The fan-out of level and screen events: every call goes to each registered game
// receiver in registration order; OnAnyEventSent follows every level event. A win
// is saved as the last completed level after the receivers ran (so they see the
// previous one); a failure leaves it.
// The legacy switch is read from the module's set-up when asked, so a call that
// comes before the analytics module has bound its set-up sees the default (off)
// instead of failing.
#include <memory>
#include <vector>

#include "kit/analytics/IAnalyticsGameService.h"
#include "kit/analytics/IAnalyticsManagerSettings.h"
#include "kit/core/IResolvable.h"

namespace OrvantSDK {

class AnalyticsGameService : public IAnalyticsGameService, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<IAnalyticsGameService, IResolvable>;
    static constexpr const char* CurrentNotifiedLevelCompletePrefsKey = "CurrentNotifiedLevelCompleteKey";

    void ResolveDependencies(IServiceLocator& serviceLocator) override;

    Engine::Event<>& OnAnyEventSent() override { return _onAnyEventSent; }
    std::shared_ptr<IHeartbeatService> HeartbeatService() override { return _heartbeatService; }
    bool IsLegacyEventSystemEnabled() override;
    int LastNotifiedLevelCompleteValue() override;
    // Saved under CurrentNotifiedLevelCompletePrefsKey when it changes (the store is not flushed).
    void SetLastNotifiedLevelCompleteValue(int value);
    void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> receiver) override;
    void AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> listener) override;
    void StartHeartbeatsCollecting() override;

    void NotifyLevelStart(int level, const std::string& levelId, const PropertyMap* data) override;
    void NotifyLevelContinue(int level, const std::string& levelId, const PropertyMap* data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              const PropertyMap* data) override;
    void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                        const PropertyMap* data) override;
    void SendScreenAction(const std::string& screenName, const std::string& actionName,
                          std::optional<int> levelNumber, const PropertyMap* data) override;

    const std::vector<std::shared_ptr<IAnalyticsGame>>& Receivers() const { return _analyticsGame; }

private:
    template <class F>
    void ForEach(F call) {
        auto receivers = _analyticsGame;  // a receiver may register another meanwhile
        for (auto& r : receivers) call(*r);
    }

    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<IAnalyticsManagerSettings> _settings;
    std::shared_ptr<IHeartbeatService> _heartbeatService;
    std::vector<std::shared_ptr<IAnalyticsGame>> _analyticsGame;
    Engine::Event<> _onAnyEventSent;
    int _currentNotifiedLevelCompleteValue = -1;
};

}  // namespace OrvantSDK
