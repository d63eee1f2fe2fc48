#pragma once
// The phone's local-notification service: notification channels, scheduled
// notifications, cancelling them and the permission to post. On this machine
// nothing is shown: every call is recorded in a journal that tests read and
// written to the trace as kind "notification".
//
// The permission follows the device profile's API level: below 33 posting is
// allowed without asking; from 33 on it is "not asked yet" until a request,
// which stays pending until the next frame and is then answered with the
// answer set by the host or a test (allowed unless told otherwise).
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/math/Color.h"

namespace Engine {

enum class PermissionStatus {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestInProgress = 4,
    NotificationsBlockedForApp = 5
};

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Private = 0, Public = 1, Secret = -1 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    Importance ChannelImportance = Importance::None;
    std::string Group;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    LockScreenVisibility Visibility = LockScreenVisibility::Private;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    Color AccentColor;
    DateTime FireTime;
};

struct ScheduledNotification {
    std::string ChannelId;
    Notification Item;
};

class LocalNotifications {
public:
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    // Schedules one notification on a registered channel; false (and a warning) for an unknown channel.
    static bool SendNotification(const Notification& notification, const std::string& channelId);
    static void CancelAllScheduledNotifications();

    static PermissionStatus Permission();
    // Starts a permission request (the system asks the user); answered on the next frame.
    static void RequestPermission();
    // What the user answers to the next requests (host and tests).
    static void SetPermissionAnswer(PermissionStatus answer);

    // Journal: the registered channels, what is scheduled now, and every call in order
    // ("channel", "send", "cancel_all", "request_permission").
    static const std::vector<NotificationChannel>& Channels();
    static const std::vector<ScheduledNotification>& Scheduled();
    static const std::vector<std::string>& Calls();
    static void Reset();
};

}  // namespace Engine
