/*
 * Waits for the tracking request to finish if a service can be resolved, then marks the module
 * initialized in either case.
 */
#include "kit/core/AttModuleInstaller.h"

namespace OrvantSDK {

Engine::Routine AttModuleInstaller::Initialize() {
    if (auto att = ServiceLocator()->Resolve<IAttService>()) {
        auto request = att->RequestAttAuthorization();
        co_await std::move(request);
    }
    SetIsInitialized(true);
}

}  // namespace OrvantSDK
