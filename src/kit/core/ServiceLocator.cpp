/*
 * Keeps bindings by type and installers by class, both in insertion order and searched linearly.
 * AddInstaller records an installer and runs it at once if it is Instant; the others wait for
 * ProcessInstallers, which passes them by priority to Install, where they receive this locator.
 * Messages go through KitLogger, which looks up the bound logger on each call and falls back to
 * one of its own.
 */
#include "kit/core/ServiceLocator.h"

#include <algorithm>
#include <exception>

#include "engine/core/Trace.h"
#include "kit/core/Logger.h"
#include "kit/core/TypeName.h"

namespace OrvantSDK {

ServiceLocator::~ServiceLocator() = default;

ILogger& ServiceLocator::KitLogger() {
    if (auto* binding = FindBinding(std::type_index(typeid(ILogger)))) {
        // The cast relies on the entry under ILogger having been made as an IBindInfo<ILogger>.
        if (auto logger = static_cast<IBindInfo<ILogger>*>(binding)->Resolve()) {
            // The logger is a lazy singleton or an instance: it outlives this call.
            return *logger;
        }
    }
    // Before the kit logger is bound (a bare locator), messages still reach the engine log.
    static Logger fallback(LogLevel::Info);
    return fallback;
}

BindInfoBase* ServiceLocator::FindBinding(std::type_index type) {
    for (auto& [key, binding] : _dependencies)
        if (key == type) return binding.get();
    return nullptr;
}

BindInfoBase& ServiceLocator::AddBinding(std::type_index type, std::unique_ptr<BindInfoBase> binding) {
    _dependencies.emplace_back(type, std::move(binding));
    return *_dependencies.back().second;
}

// The caller still holds a reference to a refused binder, so it is stored apart from the lookups
// and lives as long as the locator.
BindInfoBase& ServiceLocator::KeepRefused(std::unique_ptr<BindInfoBase> binding) {
    _refused.push_back(std::move(binding));
    return *_refused.back();
}

std::vector<BindInfoBase*> ServiceLocator::BindingsInOrder() {
    std::vector<BindInfoBase*> out;
    out.reserve(_dependencies.size());
    for (auto& entry : _dependencies) out.push_back(entry.second.get());
    return out;
}

void ServiceLocator::LogBindWarning(std::type_index, const std::type_info& info) {
    KitLogger().LogWarning(ShortTypeName(info) + " is already binded! Skipped.");
}

void ServiceLocator::AddInstaller(std::shared_ptr<IServiceInstaller> installer) {
    if (!installer) {
        KitLogger().LogError("Installer cannot be null.");
        return;
    }
    // The installer's run-time class (read from a reference: the dereference stays outside typeid).
    const IServiceInstaller& object = *installer;
    // Identity is the run-time class, not the object: a second instance of a class is dropped even
    // if it was built with other arguments.
    std::type_index type(typeid(object));
    for (auto& [key, info] : _serviceInstallers) {
        if (key == type) {
            KitLogger().LogWarning("Installer already added: " + ShortTypeName(typeid(object)));
            return;
        }
    }
    _serviceInstallers.emplace_back(type, InstallerInfo{installer, false});
    if (installer->Priority() == InstallerPriority::Instant) Install(_serviceInstallers.back().second);
}

void ServiceLocator::Install(InstallerInfo& info) {
    if (info.IsInstalled) return;
    auto installer = info.Installer;
    const IServiceInstaller& object = *installer;
    const std::string name = ShortTypeName(typeid(object));
    try {
        installer->Install(*this);
        // Set after Install returns, so an installer that throws is tried again by the next
        // ProcessInstallers.
        info.IsInstalled = true;
        Engine::Trace::Write(
            "startup",
            {{"event", "installed"}, {"installer", name}, {"priority", int(installer->Priority())}});
    } catch (const std::exception& e) {
        KitLogger().LogError("Installer " + name + " failed: " + e.what());
    } catch (...) {
        KitLogger().LogError("Installer " + name + " failed.");
    }
}

void ServiceLocator::ProcessInstallers() {
    std::vector<std::shared_ptr<IServiceInstaller>> pass;
    for (auto& [key, info] : _serviceInstallers)
        if (!info.IsInstalled) pass.push_back(info.Installer);
    // Lower enum values go first, and equal priorities keep the order in which they were added.
    std::stable_sort(pass.begin(), pass.end(),
                     [](const auto& a, const auto& b) { return int(a->Priority()) < int(b->Priority()); });
    for (auto& installer : pass) {
        // Look the entry up again: installing may add entries (and move the vector's storage).
        for (auto& [key, info] : _serviceInstallers)
            if (info.Installer == installer) {
                Install(info);
                // Install may have appended to the deque, which invalidates this loop's iterators
                // though not info, so the loop has to end here.
                break;
            }
    }
}

bool ServiceLocator::IsInstallerInstalled(const std::type_info& installerType) const {
    for (auto& [key, info] : _serviceInstallers)
        if (key == std::type_index(installerType)) return info.IsInstalled;
    return false;
}

// Bindings are disposed while the list is still complete, then dropped. Installer records stay
// with their flags, so a later ProcessInstallers does not rerun the installed ones.
void ServiceLocator::Dispose() {
    for (auto& [key, binding] : _dependencies) binding->Dispose();
    _dependencies.clear();
}

}  // namespace OrvantSDK
