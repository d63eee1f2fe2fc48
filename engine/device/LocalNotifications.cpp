/*
 * Simulates the notification service with one process-wide state: channels, scheduled items, a
 * call journal and the permission. A channel must be registered before a notification is sent on
 * it. A permission request moves the status to in progress and posts the answer to the main-thread
 * queue, so the result arrives later, not inside the call.
 */
#include "engine/device/LocalNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/device/DeviceProfile.h"

namespace Engine {
namespace {
constexpr int PERMISSION_API_LEVEL = 33;

struct State {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::vector<std::string> calls;
    PermissionStatus status = PermissionStatus::NotRequested;
    PermissionStatus answer = PermissionStatus::Allowed;
    // Bumped by Reset, so an answer posted before it is dropped.
    int generation = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    auto& s = S();
    // Registering an id again replaces the old channel and moves it to the end of the list, so ids
    // stay unique.
    std::erase_if(s.channels, [&](const NotificationChannel& c) { return c.Id == channel.Id; });
    s.channels.push_back(channel);
    s.calls.push_back("channel");
    Trace::Write("notification", {{"event", "channel"}, {"id", channel.Id}, {"name", channel.Name}});
}

bool LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
    auto& s = S();
    bool known = std::any_of(s.channels.begin(), s.channels.end(),
                             [&](const NotificationChannel& c) { return c.Id == channelId; });
    // A refused send leaves no entry in the schedule, the call journal or the trace; only the
    // warning shows it.
    if (!known) {
        Log::Warningf("Notification channel {} is not registered", channelId);
        return false;
    }
    s.scheduled.push_back({channelId, notification});
    s.calls.push_back("send");
    Trace::Write("notification", {{"event", "send"},
                                  {"channel", channelId},
                                  {"title", notification.Title},
                                  {"fire", notification.FireTime.ToString("dd.MM.yyyy.HH.mm")}});
    return true;
}

void LocalNotifications::CancelAllScheduledNotifications() {
    S().scheduled.clear();
    S().calls.push_back("cancel_all");
    Trace::Write("notification", {{"event", "cancel_all"}});
}

PermissionStatus LocalNotifications::Permission() {
    // The stored status is ignored at low levels: at 32 the result is Allowed even while the
    // status is still NotRequested.
    if (DeviceProfile::Current().ApiLevel() < PERMISSION_API_LEVEL) return PermissionStatus::Allowed;
    return S().status;
}

void LocalNotifications::RequestPermission() {
    auto& s = S();
    s.calls.push_back("request_permission");
    Trace::Write("notification", {{"event", "request_permission"}});
    // The call is journaled before this check, so repeated requests are visible while only one
    // answer is pending. A denied status passes and can be asked again.
    if (Permission() == PermissionStatus::Allowed || s.status == PermissionStatus::RequestInProgress) return;
    s.status = PermissionStatus::RequestInProgress;
    int generation = s.generation;
    MainThreadQueue::Post([generation] {
        auto& st = S();
        // The answer is read when the posted task runs, so SetPermissionAnswer still counts after
        // the request.
        if (st.generation == generation && st.status == PermissionStatus::RequestInProgress)
            st.status = st.answer;
    });
}

void LocalNotifications::SetPermissionAnswer(PermissionStatus answer) {
    S().answer = answer;
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() {
    return S().channels;
}
const std::vector<ScheduledNotification>& LocalNotifications::Scheduled() {
    return S().scheduled;
}
const std::vector<std::string>& LocalNotifications::Calls() {
    return S().calls;
}

void LocalNotifications::Reset() {
    // Taken before the state is replaced, since a fresh State starts at 0. A request posted under
    // generation 0 then finds 1 and changes nothing.
    int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

}  // namespace Engine
