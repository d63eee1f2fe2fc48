#pragma once
// Binds the settings asset's records (instances), each only when its module is on. Instant.
#include <memory>

#include "kit/core/AbstractServiceInstaller.h"
#include "kit/core/Settings.h"

namespace OrvantSDK {

class SettingsInstaller : public AbstractServiceInstaller {
public:
    explicit SettingsInstaller(std::shared_ptr<Settings> settings) : _settings(std::move(settings)) {}
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

protected:
    void Install() override;

private:
    std::shared_ptr<Settings> _settings;
};

}  // namespace OrvantSDK
