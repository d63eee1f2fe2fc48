/*
 * Collects one initializer per module type, then runs them in a coroutine that awaits each before
 * starting the next. A module that throws or does not finish is logged and the run goes on to the
 * rest. After each module run its time goes to the observer, if there is one, and an event is
 * raised. ResolveDependencies has to come first, since it supplies the logger and the locator.
 */
#include "kit/core/ModulesInitializer.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <vector>

#include "engine/core/Trace.h"
#include "kit/core/IInitObserver.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

void ModulesInitializer::ResolveDependencies(IServiceLocator& serviceLocator) {
    // A plain pointer with no ownership: the locator must still exist when the run looks up the
    // observer.
    _serviceLocator = &serviceLocator;
    _logger = serviceLocator.Resolve<ILogger>();
}

bool ModulesInitializer::AddInitializer(std::shared_ptr<IModuleInitializer> initializer) {
    auto error = [this](const std::string& text) {
        if (_logger) _logger->LogError(text);
    };
    // The flag is set at the end of the run, so an initializer added during the run is accepted
    // but not started by it.
    if (_isInitialized) {
        error("Cannot add module initializer, when modules already initialized.");
        return false;
    }
    if (!initializer) {
        error("Initializer cannot be null.");
        return false;
    }
    if (_modulesInitializers.count(initializer->Module())) {
        error(fmt::format("{} initializer already added!", ModuleTypeName(initializer->Module())));
        return false;
    }
    // std::move is only a cast here; the pointer is moved inside emplace, after Module() has been
    // called on it.
    _modulesInitializers.emplace(initializer->Module(), std::move(initializer));
    return true;
}

Engine::Routine ModulesInitializer::InitializeAllModules() {
    if (_isInitialized) co_return;
    std::shared_ptr<IInitObserver> observer =
        _serviceLocator ? _serviceLocator->Resolve<IInitObserver>() : nullptr;
    // A snapshot: modules must not register during the run, and one that does cannot disturb it.
    std::vector<std::shared_ptr<IModuleInitializer>> modules;
    for (auto& [type, module] : _modulesInitializers) modules.push_back(module);
    int order = 0;
    for (auto& module : modules) {
        // A module that is already initialized gets no order number, time or event.
        if (module->IsInitialized()) continue;
        std::string name = std::string(ModuleTypeName(module->Module())) + "Module";
        float start = observer ? observer->CurrentTime() : 0.0f;
        if (_logger) _logger->LogInfo(name + " Initialization");
        // The order counts started modules: if the first of three is skipped, the other two get 0
        // and 1.
        Engine::Trace::Write("startup", {{"event", "module start"}, {"module", name}, {"order", order++}});
        // Stays empty when Initialize itself throws; the await is then skipped, but the check, the
        // time and the event below still follow.
        std::optional<Engine::Routine> routine;
        try {
            routine.emplace(module->Initialize());
        } catch (const std::exception& e) {
            if (_logger) _logger->LogError(fmt::format("{} initialization failed: {}", name, e.what()));
        }
        // An exception inside the routine ends it (the engine logs it); the run goes on.
        if (routine) co_await std::move(*routine);
        // Catches a routine that ended early as well as one that was not created, so a throw from
        // Initialize logs two errors.
        if (!module->IsInitialized() && _logger)
            _logger->LogError(name + " initialization did not complete.");
        if (observer) observer->SetModuleInitTime(module->Module(), start);
        // Raised for failed modules too, so a listener that needs the result must ask
        // IsModuleInitialized.
        _onModuleInitialized.Invoke(module->Module());
    }
    // Set even when some modules failed, so a later call returns at once and does not retry them.
    _isInitialized = true;
}

bool ModulesInitializer::IsModuleInitialized(ModuleType type) const {
    auto it = _modulesInitializers.find(type);
    // False both for a type that was not added and for one that has not finished.
    return it != _modulesInitializers.end() && it->second->IsInitialized();
}

}  // namespace OrvantSDK
