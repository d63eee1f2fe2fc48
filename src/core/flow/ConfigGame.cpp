#include "core/flow/ConfigGame.h"

#include "core/saves/Saves.h"
#include "engine/device/DeviceProfile.h"

void ConfigGame::Start() {
    // Asked first, so its key is written on the first start whatever follows.
    bool first = Modules::Saves::Saves::IsFirstVibrationInit();
    if (first && Engine::DeviceProfile::Current().ApiLevel() <= MAX_API_LEVEL_WITHOUT_HAPTICS)
        Modules::Saves::Saves::VibrationSetting().SetValue(0);
}
