/*
 * Starts services in priority order, collects their answers until none is pending, then reports
 * one overall result. Initialize fills the pending list, subscribes to each service and starts it;
 * answers come back through OnServiceInitialized, which updates the available list and shrinks the
 * pending one. The known list holds each accepted service, so the raw pointer in an answer can be
 * matched to its shared owner.
 */
#include "kit/core/ServicesInitializer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "kit/core/TypeName.h"

namespace OrvantSDK {

void ServicesInitializer::Initialize(const std::vector<std::shared_ptr<IInitializable>>& services,
                                     bool isTrackingEnabled) {
    // With nothing to wait for, None is reported at once, and AfterInitializationCallback is not
    // called.
    if (services.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        _isInitialized = true;
        _onInitialized.Invoke(InitializationStatus::None);
        return;
    }
    std::vector<std::shared_ptr<IInitializable>> starting;
    for (auto& s : services) {
        if (!s || std::find(_initializingServices.begin(), _initializingServices.end(), s) !=
                      _initializingServices.end())
            continue;
        // All services are queued before the first one starts: with two services, one that answers
        // inside its own Initialize still leaves the other pending, so no early result goes out.
        _initializingServices.push_back(s);
        starting.push_back(s);
    }
    std::stable_sort(starting.begin(), starting.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    for (auto& s : starting) {
        // A service started again keeps its first subscription, so one answer is not handled
        // twice.
        if (std::find(_known.begin(), _known.end(), s) == _known.end()) {
            _known.push_back(s);
            _subscriptions += s->OnServiceInitialized().Subscribe(
                [this](IInitializable* service, InitializationStatus status) {
                    OnServiceInitialized(service, status);
                });
        }
        s->Initialize(isTrackingEnabled);
    }
}

void ServicesInitializer::OnServiceInitialized(IInitializable* service, InitializationStatus status) {
    auto same = [service](const std::shared_ptr<IInitializable>& s) { return s.get() == service; };
    std::shared_ptr<IInitializable> owned;
    for (auto& k : _known)
        if (k.get() == service) owned = k;
    if (status == InitializationStatus::Success) {
        if (owned) _availableServices.push_back(owned);
        AvailableServicesOnCollectionChanged();
    } else if (status == InitializationStatus::Failed) {
        _isAnyServiceInitializationFailed = true;
        std::string name = "null";
        if (service) {
            const IInitializable& object = *service;
            name = FullTypeName(typeid(object));
        }
        std::string text = "Service " + name + " initialized with status Failed";
        if (_logger)
            _logger->LogError(text);
        else
            Engine::Log::Error(text);
        if (std::erase_if(_availableServices, same) > 0) AvailableServicesOnCollectionChanged();
    }
    std::erase_if(_initializingServices, same);
    if (_initializingServices.empty() && !_isInitialized) {
        auto result =
            _isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success;
        BeforeInitializationCallback(result);
        // Set before the event, so its handlers already see IsInitialized() as true.
        _isInitialized = true;
        _onInitialized.Invoke(result);
        AfterInitializationCallback(result);
    }
}

}  // namespace OrvantSDK
