#pragma once
// The advertising module (ModuleType Advertising). Needed when advertising is
// on in the core settings and any ad network is switched on. It binds the three
// controllers and the ad manager (lazy singletons); its start-up routine binds
// the manager's set-up (tracking from IAttService, off without it), starts the
// manager, creates and binds the facade OrvantAdvertising, and waits, frame by
// frame, until the manager is initialised.
#include <memory>

#include "kit/ads/IAdvertisingManager.h"
#include "kit/core/AbstractModuleInstaller.h"
#include "kit/core/AdvertisingSettings.h"

namespace OrvantSDK {

class AdvertisingModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Advertising; }
    Engine::Routine Initialize() override;

protected:
    bool IsModuleNeedToBeInstalled() override;
    void InstallModule() override;

    // Resolved on first use and kept once found.
    OrvantSDK::AdvertisingSettings* AdvertisingSettings();
    std::shared_ptr<IAdvertisingManager> AdvertisingManager();

private:
    std::shared_ptr<OrvantSDK::AdvertisingSettings> _advertisingSettings;
    std::shared_ptr<IAdvertisingManager> _advertisingManager;
};

}  // namespace OrvantSDK
