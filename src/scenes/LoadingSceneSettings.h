#pragma once
// The values the first scene's builder sets (content: Scenes/Loading): the
// daily local notifications' texts, repetitions, time of day and colour. A
// missing or damaged file leaves these fallbacks (logged).
#include <vector>

#include "core/util/NotificationItem.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/Color.h"

namespace Jolvo::Scenes {

struct LoadingSceneSettings {
    std::vector<Jolvek::NotificationItem> _notificationsAndroid;
    int _repeatListTimes = 0;
    Engine::Color _androidColor{1.0f, 1.0f, 1.0f, 1.0f};
    int _hour = 18;
    int _minute = 0;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _notificationsAndroid);
        ENGINE_SETTINGS_FIELD(f, _repeatListTimes);
        ENGINE_SETTINGS_FIELD(f, _androidColor);
        ENGINE_SETTINGS_FIELD(f, _hour);
        ENGINE_SETTINGS_FIELD(f, _minute);
    }
};

}  // namespace Jolvo::Scenes
