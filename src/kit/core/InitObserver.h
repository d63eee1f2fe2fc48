/*
 * Collects start-up durations per module and offers them through a read-only map and an event.
 * Callers mark the start, report modules and units as they finish, then mark completion. Services
 * handed over for tracking are kept alive until they report a result.
 */
#pragma once
// The kit's start-up timing observer. Each time is logged at Info through the
// kit logger and written as a "startup" trace line.
#include <map>
#include <memory>
#include <optional>

#include "kit/core/IInitObserver.h"
#include "kit/core/ILogger.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class InitObserver : public IInitObserver {
public:
    using ServiceBases = ServiceBaseList<IInitObserver>;
    // Tracking state of one service, from subscription to result; Subscription holds the start
    // handler first and the finish handler after it.
    struct InitializerInfo {
        std::string Name;
        float InitStartTime = 0.0f;
        ModuleType Module = ModuleType::PrivacyPolicy;
        std::shared_ptr<IInitializable> Service;
        Engine::Subscription Subscription;
    };

    // A null logger is accepted: log lines are skipped, while records and trace lines are still
    // made.
    explicit InitObserver(std::shared_ptr<ILogger> logger) : _logger(std::move(logger)) {}

    Engine::Event<const IOrvantInitInfo&>& OnInitDataReady() override { return _onInitDataReady; }
    float CurrentTime() const override;
    float InitStarted() override;
    float InitCompleted() override;
    float SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                                bool isUserDependent) override;
    float SetModuleInitTime(ModuleType module, float startTime) override;
    void SubscribeToInitializer(std::shared_ptr<IInitializable> service, ModuleType module,
                                const std::string& serviceName) override;

    const std::map<ModuleType, ModuleInfo>& ModuleInfos() const { return _moduleInfos; }

private:
    ModuleInfo& Info(ModuleType module);
    void Log(const std::string& text);
    void OnStart(IInitializable* service);
    void OnInitialized(IInitializable* service, InitializationStatus status);

    std::shared_ptr<ILogger> _logger;
    Engine::Event<const IOrvantInitInfo&> _onInitDataReady;
    std::map<ModuleType, ModuleInfo> _moduleInfos;
    // Keyed by service address; an entry leaves when its service reports a status other than None.
    std::map<IInitializable*, InitializerInfo> _initializers;
    // Real time at which InitStarted ran, the zero point of CurrentTime.
    float _timeSinceStartup = 0.0f;
    float _initTime = 0.0f;
    // Set by the first InitCompleted and not cleared, which limits the data event to one.
    bool _reported = false;
};

}  // namespace OrvantSDK
