#pragma once
// The runner's settings as the game manager holds them, with the records'
// fallback values when there is no manager or no record.
#include "core/settings/PlayerSettings.h"

namespace ManagerSettings {

// The given record, else a record of fallback values.
const Jolvek::PlayerSettings& OrDefault(const Jolvek::PlayerSettings* settings);
// The game manager's PlayerSettings, else the fallback values.
const Jolvek::PlayerSettings& Player();

}  // namespace ManagerSettings
