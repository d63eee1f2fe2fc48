/*
 * Turns a settings pointer that may be null into a reference callers can read without a check.
 */
#include "runner/ManagerSettings.h"

#include "core/flow/GameManager.h"

namespace ManagerSettings {

const Jolvek::PlayerSettings& OrDefault(const Jolvek::PlayerSettings* settings) {
    // Static, so the returned reference stays valid after the call.
    static const Jolvek::PlayerSettings fallback;
    return settings ? *settings : fallback;
}

const Jolvek::PlayerSettings& Player() {
    auto* manager = JolvoManager::GameManager::Instance();
    return OrDefault(manager ? manager->PlayerSettings() : nullptr);
}

}  // namespace ManagerSettings
