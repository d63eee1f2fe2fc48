#pragma once
// The analytics module (ModuleType Analytics). Needed only when analytics is on
// in the core settings and at least one analytics service is switched on. It
// binds the fan-out services and the manager (lazy singletons; the ads service
// only when ads are on), and its start-up routine creates the object
// "AnalyticsManager" under the kit object, binds the module's set-up, starts
// the manager and waits, frame by frame, until every back-end has answered.
#include <memory>

#include "kit/analytics/IAnalyticsManager.h"
#include "kit/core/AbstractModuleInstaller.h"
#include "kit/core/AnalyticsSettings.h"

namespace OrvantSDK {

class AnalyticsModuleInstaller : public AbstractModuleInstaller {
public:
    static constexpr const char* ManagerObjectName = "AnalyticsManager";

    ModuleType Module() const override { return ModuleType::Analytics; }
    Engine::Routine Initialize() override;

protected:
    bool IsModuleNeedToBeInstalled() override;
    void InstallModule() override;

    // Resolved on first use and kept once found.
    OrvantSDK::AnalyticsSettings* AnalyticsSettings();
    std::shared_ptr<IAnalyticsManager> AnalyticsManager();

private:
    std::shared_ptr<OrvantSDK::AnalyticsSettings> _analyticsSettings;
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
};

}  // namespace OrvantSDK
