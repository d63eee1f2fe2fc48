/*
 * Hands a new DebugInstaller to the shared locator; the installer itself decides what to bind.
 */
#include "kit/core/DebugConfiguration.h"

#include "kit/core/DebugInstaller.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void DebugConfiguration::Configure() {
    Orvant::ServiceLocator().AddInstaller(std::make_shared<DebugInstaller>());
}

}  // namespace OrvantSDK
