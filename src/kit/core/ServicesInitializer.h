#pragma once
// Starts a set of services (by priority) and reports one overall result when
// every one has answered: Failed when any failed, else Success. Base of the
// analytics and ad managers.
#include <memory>
#include <vector>

#include "kit/core/IInitializable.h"
#include "kit/core/ILogger.h"

namespace OrvantSDK {

class ServicesInitializer {
public:
    virtual ~ServicesInitializer() = default;

    void Initialize(const std::vector<std::shared_ptr<IInitializable>>& services, bool isTrackingEnabled);
    Engine::Event<InitializationStatus>& OnInitialized() { return _onInitialized; }
    bool IsInitialized() const { return _isInitialized; }
    // Services that reported Success (and not Failed since).
    const std::vector<std::shared_ptr<IInitializable>>& AvailableServices() const {
        return _availableServices;
    }

protected:
    virtual void BeforeInitializationCallback(InitializationStatus status) { (void)status; }
    virtual void AfterInitializationCallback(InitializationStatus status) { (void)status; }
    virtual void AvailableServicesOnCollectionChanged() {}
    // Where failures are logged (none: the engine log).
    void SetLogger(std::shared_ptr<ILogger> logger) { _logger = std::move(logger); }

private:
    void OnServiceInitialized(IInitializable* service, InitializationStatus status);

    std::vector<std::shared_ptr<IInitializable>> _availableServices;
    std::vector<std::shared_ptr<IInitializable>> _initializingServices;
    std::vector<std::shared_ptr<IInitializable>> _known;
    Engine::Event<InitializationStatus> _onInitialized;
    Engine::Subscriptions _subscriptions;
    std::shared_ptr<ILogger> _logger;
    bool _isAnyServiceInitializationFailed = false;
    bool _isInitialized = false;
};

}  // namespace OrvantSDK
