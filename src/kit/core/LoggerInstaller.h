#pragma once
// Binds LoggingSettings (the record, as an instance) and ILogger (a lazy Logger). Instant.
#include <memory>

#include "kit/core/AbstractServiceInstaller.h"
#include "kit/core/LoggingSettings.h"

namespace OrvantSDK {

class LoggerInstaller : public AbstractServiceInstaller {
public:
    explicit LoggerInstaller(std::shared_ptr<LoggingSettings> loggingSettings)
        : _loggingSettings(std::move(loggingSettings)) {}
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

protected:
    void Install() override;

private:
    std::shared_ptr<LoggingSettings> _loggingSettings;
};

}  // namespace OrvantSDK
