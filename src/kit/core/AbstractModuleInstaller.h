#pragma once
// Base of a kit module: installed at priority Module, it decides whether the
// module is needed, binds the module's services and registers the module with
// the module initialiser. Its Initialize routine must set IsInitialized.
#include <memory>

#include "kit/core/AbstractServiceInstaller.h"
#include "kit/core/CoreSettings.h"
#include "kit/core/IModuleInitializer.h"

namespace OrvantSDK {

class AbstractModuleInstaller : public AbstractServiceInstaller,
                                public IModuleInitializer,
                                public std::enable_shared_from_this<AbstractModuleInstaller> {
public:
    InstallerPriority Priority() const final { return InstallerPriority::Module; }
    bool IsInitialized() const override { return _isInitialized; }

protected:
    void Install() final;
    // The core settings record from the locator, resolved on first use (null when not bound).
    OrvantSDK::CoreSettings* CoreSettings();
    void SetIsInitialized(bool v) { _isInitialized = v; }

    virtual bool IsModuleNeedToBeInstalled() = 0;
    virtual void InstallModule() = 0;

private:
    std::shared_ptr<OrvantSDK::CoreSettings> _coreSettings;
    bool _isInitialized = false;
};

}  // namespace OrvantSDK
