#pragma once
// The kit's one service locator (reached through Orvant::ServiceLocator()).
// Its messages go to the ILogger bound in it (the kit logger, bound first).
#include <deque>
#include <map>
#include <typeindex>
#include <utility>

#include "kit/core/ILogger.h"
#include "kit/core/IServiceLocator.h"
#include "kit/core/InstallerInfo.h"

namespace OrvantSDK {

class ServiceLocator : public IServiceLocator {
public:
    ServiceLocator() = default;
    ~ServiceLocator() override;

    void AddInstaller(std::shared_ptr<IServiceInstaller> installer) override;
    void Dispose() override;

    // Installs every registered installer not yet installed, by priority (stable). Installers added
    // meanwhile wait for another call (Instant ones install when added). An installer that throws is
    // logged as an error and stays uninstalled; the others still install.
    void ProcessInstallers();

    bool IsInstallerInstalled(const std::type_info& installerType) const;

protected:
    BindInfoBase* FindBinding(std::type_index type) override;
    BindInfoBase& AddBinding(std::type_index type, std::unique_ptr<BindInfoBase> binding) override;
    BindInfoBase& KeepRefused(std::unique_ptr<BindInfoBase> binding) override;
    std::vector<BindInfoBase*> BindingsInOrder() override;
    void LogBindWarning(std::type_index type, const std::type_info& info) override;

private:
    void Install(InstallerInfo& info);
    ILogger& KitLogger();

    std::vector<std::pair<std::type_index, std::unique_ptr<BindInfoBase>>> _dependencies;
    std::vector<std::unique_ptr<BindInfoBase>> _refused;
    std::deque<std::pair<std::type_index, InstallerInfo>>
        _serviceInstallers;  // stable references while installing
};

}  // namespace OrvantSDK
