/*
 * Does all the scheduling in one coroutine that hands control back between steps, so waiting for
 * the kit or the user does not block the game. One day counter runs through all the shuffled runs,
 * which gives each notification its own date.
 */
#include "core/util/NotificationsController.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/saves/Saves.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/device/AndroidJavaClass.h"
#include "engine/device/LocalNotifications.h"

namespace Jolvek {

using Engine::LocalNotifications;
using Engine::PermissionStatus;

int NotificationsController::GetSDKLevel() {
    return Engine::AndroidJavaClass("android/os/Build$VERSION").GetStatic<int>("SDK_INT");
}

void NotificationsController::Start() {
    StartCoroutine(Run());
}

Engine::Routine NotificationsController::Run() {
    while (_kitInitialized && !_kitInitialized()) co_await Engine::NextFrame();

    // The launch number is tested first, so later launches neither read the API level nor ask.
    if (Modules::Saves::Saves::GameLaunchedNumber().Value() == 1 && GetSDKLevel() >= 33 &&
        LocalNotifications::Permission() != PermissionStatus::Allowed) {
        LocalNotifications::RequestPermission();
        while (LocalNotifications::Permission() == PermissionStatus::RequestInProgress)
            co_await Engine::NextFrame();
    }
    // Only this status stops the work; after a plain refusal the series is still scheduled.
    if (LocalNotifications::Permission() == PermissionStatus::DeniedDontAskAgain) co_return;

    auto& random = Engine::Random::Shared();

    LocalNotifications::CancelAllScheduledNotifications();
    co_await Engine::NextFrame();

    Engine::NotificationChannel channel;
    channel.Id = CHANNEL_ID;
    channel.Name = CHANNEL_NAME;
    channel.Description = CHANNEL_DESCRIPTION;
    channel.ChannelImportance = Engine::Importance::Default;
    LocalNotifications::RegisterNotificationChannel(channel);
    co_await Engine::NextFrame();

    const auto today = Engine::Clock::Now().Date();
    int day = 0;
    for (int repeat = 0; repeat < _repeatListTimes; ++repeat) {
        // Shuffles by sorting indices on random keys, so each run holds each item once; equal keys
        // keep list order.
        std::vector<std::pair<uint32_t, size_t>> order;
        for (size_t i = 0; i < _notificationsAndroid.size(); ++i) order.emplace_back(random.NextUInt(), i);
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [key, index] : order) {
            const auto& item = _notificationsAndroid[index];
            Engine::Notification notification;
            notification.Title = item.Title();
            notification.Text = item.Text();
            notification.SmallIcon = SMALL_ICON;
            notification.AccentColor = _androidColor;
            // Counted from midnight: hour 18 on day 3 is 18 + 72 = 90 hours after today began.
            notification.FireTime = today.AddHours(double(_hour) + 24.0 * day).AddMinutes(_minute);
            // Advanced before the check below, so a dropped item still uses up its day and the
            // next one falls on tomorrow.
            ++day;
            if (notification.FireTime < Engine::Clock::Now()) continue;
            LocalNotifications::SendNotification(notification, CHANNEL_ID);
            co_await Engine::NextFrame();
        }
    }
}

}  // namespace Jolvek
