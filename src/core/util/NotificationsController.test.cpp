/*
 * Drives the controller frame by frame against a set clock, device level and permission answer,
 * then inspects the recorded calls and scheduled notifications. Create builds a controller with
 * two texts repeated twice, which is why a full series has four entries. The notification state is
 * shared between controllers, so loops over cases reset it, while the restart test keeps it on
 * purpose to see the second start replace the first series.
 */
#include "core/util/NotificationsController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/saves/SavesTestStore.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/LocalNotifications.h"
#include "engine/scene/GameObject.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::LocalNotifications;
using Engine::PermissionStatus;
using Jolvek::NotificationsController;
using Modules::Saves::Saves;

namespace {
class NotificationsControllerTest : public Modules::Saves::SavesTestStore {
protected:
    // The permission test changes the API level of the shared device profile, so it is put back
    // here before the base class cleans up.
    void TearDown() override {
        Engine::DeviceProfile::Reset();
        SavesTestStore::TearDown();
    }
    // Returns before the controller has had a frame, so a test can still set _kitInitialized.
    NotificationsController& Create() {
        auto& c = Engine::GameObject::Create("Notifications")->AddComponent<NotificationsController>();
        c._notificationsAndroid = {
            Jolvek::NotificationItem(Engine::LocalizedString("Victory"), Engine::LocalizedString("Continue")),
            Jolvek::NotificationItem(Engine::LocalizedString("Defeat"),
                                     Engine::LocalizedString("No, thanks"))};
        c._repeatListTimes = 2;
        c._hour = 18;
        c._minute = 0;
        return c;
    }
    static std::vector<std::string> FireTimes() {
        std::vector<std::string> times;
        for (auto& s : LocalNotifications::Scheduled())
            times.push_back(s.Item.FireTime.ToString("dd.MM HH:mm"));
        return times;
    }
};

TEST_F(NotificationsControllerTest, OneADayAtTheSetTimeFromTodayOrTomorrowInShuffledRuns) {
    struct Case {
        int hour;
        std::vector<std::string> times;
    };
    // At 10:00 today's 18:00 is still ahead, so four dates remain. At 19:00 it has passed, and the
    // first item is dropped rather than moved, which leaves three.
    for (const Case& c : {Case{10, {"01.01 18:00", "02.01 18:00", "03.01 18:00", "04.01 18:00"}},
                          Case{19, {"02.01 18:00", "03.01 18:00", "04.01 18:00"}}}) {
        LocalNotifications::Reset();
        Clock().SetUtc(DateTime(2026, 1, 1, c.hour, 0, 0, 0, DateTimeKind::Utc));
        auto& controller = Create();
        // Once past its waits the coroutine yields after cancelling, after registering the channel
        // and after each notification sent, six times for a full series, so ten frames are enough.
        StepFrames(10);
        EXPECT_EQ(FireTimes(), c.times) << c.hour;
        const auto& scheduled = LocalNotifications::Scheduled();
        for (auto& s : scheduled) {
            EXPECT_EQ(s.ChannelId, "jolvo_channel");
            EXPECT_EQ(s.Item.SmallIcon, "icon_0");
        }
        // Only the full series splits into pairs, entries 0 and 1 for the first run, 2 and 3 for
        // the second. With the first item dropped the pairs would straddle two runs.
        if (c.hour == 10) {
            // Each run of the list carries both texts.
            for (size_t run = 0; run < 2; ++run)
                EXPECT_EQ(
                    (std::set<std::string>{scheduled[2 * run].Item.Title, scheduled[2 * run + 1].Item.Title}),
                    (std::set<std::string>{"Victory", "Defeat"}));
            // The order is random, so the expected body is chosen by the title that came first.
            EXPECT_EQ(scheduled[0].Item.Text,
                      scheduled[0].Item.Title == "Victory" ? "Continue" : "No, thanks");
        }
        ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
        const auto& channel = LocalNotifications::Channels()[0];
        EXPECT_EQ(channel.Name, "Jolvo");
        EXPECT_EQ(channel.Description, "Game notifications");
        EXPECT_EQ(channel.ChannelImportance, Engine::Importance::Default);
        Engine::Object::Destroy(&controller.GetGameObject());
        StepFrame();
    }
}

TEST_F(NotificationsControllerTest, EveryStartReplacesTheSeriesAfterTheKitHasStarted) {
    Clock().SetUtc(DateTime(2026, 1, 1, 10, 0, 0, 0, DateTimeKind::Utc));
    bool kitReady = false;
    for (int start = 0; start < 2; ++start) {
        auto& controller = Create();
        controller._kitInitialized = [&] { return kitReady; };
        StepFrames(5);
        kitReady = true;
        StepFrames(10);
        // Set back so that the second start has to wait for the kit as well.
        kitReady = false;
        // Still four after the second start, not eight, because the old series is cancelled first.
        EXPECT_EQ(LocalNotifications::Scheduled().size(), 4u);
        Engine::Object::Destroy(&controller.GetGameObject());
        StepFrame();
    }
    EXPECT_EQ(LocalNotifications::Calls().front(), "cancel_all");
    EXPECT_EQ(
        std::count(LocalNotifications::Calls().begin(), LocalNotifications::Calls().end(), "cancel_all"), 2);
}

TEST_F(NotificationsControllerTest, PermissionIsAskedOnTheFirstLaunchFromApi33AndAnsweredBeforeScheduling) {
    struct Case {
        int apiLevel;
        int launch;
        PermissionStatus answer;
        bool asked;
        size_t scheduled;
    };
    // Each row gives API level, launch, answer, whether the question is asked and how many are
    // scheduled. In the last two rows no question is asked, so the refusal prepared as an answer
    // never takes effect and all four are scheduled.
    for (const Case& c :
         {Case{33, 1, PermissionStatus::Allowed, true, 4}, Case{33, 1, PermissionStatus::Denied, true, 4},
          Case{33, 1, PermissionStatus::DeniedDontAskAgain, true, 0},
          Case{32, 1, PermissionStatus::DeniedDontAskAgain, false, 4},
          Case{34, 2, PermissionStatus::DeniedDontAskAgain, false, 4}}) {
        SCOPED_TRACE(testing::Message()
                     << c.apiLevel << " launch " << c.launch << " answer " << int(c.answer));
        LocalNotifications::Reset();
        Engine::DeviceProfile::Current().SetApiLevel(c.apiLevel);
        Saves::GameLaunchedNumber().SetValue(c.launch);
        LocalNotifications::SetPermissionAnswer(c.answer);
        Clock().SetUtc(DateTime(2026, 1, 1, 10, 0, 0, 0, DateTimeKind::Utc));
        auto& controller = Create();
        // A single frame gets only as far as the request: it is the sole recorded call, so nothing
        // was cancelled or scheduled before the answer.
        StepFrame();
        if (c.asked) {
            EXPECT_EQ(LocalNotifications::Calls(), std::vector<std::string>{"request_permission"});
            EXPECT_EQ(LocalNotifications::Permission(), PermissionStatus::RequestInProgress);
        }
        StepFrames(10);
        const auto& calls = LocalNotifications::Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "request_permission"), c.asked ? 1 : 0);
        EXPECT_EQ(LocalNotifications::Scheduled().size(), c.scheduled);
        // A lasting refusal ends the coroutine before the cancel, so that call is missing too.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "cancel_all"), c.scheduled ? 1 : 0);
        Engine::Object::Destroy(&controller.GetGameObject());
        StepFrame();
    }
}

}  // namespace
