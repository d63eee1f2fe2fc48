#pragma once
// The values the first scene's builder sets (content: Scenes/Loading): the
// daily local notifications' texts, repetitions, time of day and colour, and
// the remote-configuration keys of the Firebase A/B test's name and group. A
// missing or damaged file leaves these fallbacks (logged).
#include <string>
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
    std::string _abGroupKey = "ab_group";
    std::string _abTestNameKey = "ab_test_name";

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _notificationsAndroid);
        ENGINE_SETTINGS_FIELD(f, _repeatListTimes);
        ENGINE_SETTINGS_FIELD(f, _androidColor);
        ENGINE_SETTINGS_FIELD(f, _hour);
        ENGINE_SETTINGS_FIELD(f, _minute);
        ENGINE_SETTINGS_FIELD(f, _abGroupKey);
        ENGINE_SETTINGS_FIELD(f, _abTestNameKey);
    }
};

}  // namespace Jolvo::Scenes
