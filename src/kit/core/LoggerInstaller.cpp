/*
 * Binds the settings ahead of the logger, which reads its level from them when first resolved.
 */
#include "kit/core/LoggerInstaller.h"

#include "kit/core/Logger.h"

namespace OrvantSDK {

void LoggerInstaller::Install() {
    ServiceLocator()->Bind<LoggingSettings>().FromInstance(_loggingSettings);
    ServiceLocator()->Bind<ILogger>().AsSingleton<Logger>();
}

}  // namespace OrvantSDK
