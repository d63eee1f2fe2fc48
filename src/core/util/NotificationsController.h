#pragma once
// Schedules the daily local notifications once per start: on its first frame
// it waits until the kit's start-up has finished (_kitInitialized, the scene
// gives the kit's start-up signal; none means ready), asks for the permission
// to post on the first launch from Android 13 (API 33) and waits for the
// answer, then (unless the user chose never to be asked again) cancels every
// scheduled notification, registers the channel "jolvo_channel" and schedules
// _repeatListTimes shuffled runs of _notificationsAndroid, one a day at
// _hour:_minute local time from today on; a time already past today is
// dropped.
#include <functional>
#include <vector>

#include "core/util/NotificationItem.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace Jolvek {

class NotificationsController : public Engine::Behaviour {
public:
    static constexpr const char* CHANNEL_ID = "jolvo_channel";
    static constexpr const char* CHANNEL_NAME = "Jolvo";
    static constexpr const char* CHANNEL_DESCRIPTION = "Game notifications";
    static constexpr const char* SMALL_ICON = "icon_0";

    std::vector<NotificationItem> _notificationsIos;
    std::vector<NotificationItem> _notificationsAndroid;
    int _repeatListTimes = 0;
    Engine::Color _androidColor;
    int _hour = 0;
    int _minute = 0;
    std::function<bool()> _kitInitialized;

    // The device's Android API level (the bridge's android/os/Build$VERSION.SDK_INT).
    static int GetSDKLevel();

    void Start() override;

private:
    Engine::Routine Run();
};

}  // namespace Jolvek
