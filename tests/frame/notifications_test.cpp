// Re-engagement notifications scheduled at each departure.
#include <gtest/gtest.h>

#include <chrono>

#include "device/notifications/local_notification_service.h"
#include "engine/core/application.h"
#include "frame/boot/consent_gate.h"
#include "frame/notifications/local_notification_manager.h"
#include "tests/frame/boot_fixture.h"

namespace frame {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

class NotificationsTest : public testing::BootFixture {
 protected:
  device::LocalNotificationService& service() {
    return *device::DeviceServices::LocalNotifications();
  }
  // The wall clock at hh:mm on the fixture's day (midnight UTC, offset 0).
  void SetTimeOfDay(int hour, int minute) {
    // Unix time modulo 86400 is the number of seconds since midnight UTC; at 19:00:00 it is 68400.
    // Taking it off first means that repeated calls stay on the same day, and the clock may also
    // move backwards.
    const auto midnight = engine::WallClock::Current().Now() -
                          seconds(engine::WallClock::Current().UnixSeconds() % 86400);
    wallClock_.Set(midnight + hours(hour) + std::chrono::minutes(minute));
  }
  std::chrono::system_clock::time_point Midnight() const {
    const auto now = wallClock_.Now();
    return now - seconds(wallClock_.UnixSeconds() % 86400);
  }
};

TEST_F(NotificationsTest, DelayReachesTheNextOccurrencesOfTheRowsHour) {
  struct Case {
    int nowHour;
    int hour;
    int day;
    int expectedHoursFromMidnight;
  };
  // Day 1 is the next time the hour comes round, and each further day adds 24 h. From 19:00, 18:00
  // has passed, so day 1 is tomorrow at 42 h from midnight and day 2 is at 66 h. From 05:00 the
  // same hour is still ahead, so day 30 lies only 29 days on.
  for (const Case c :
       {Case{5, 6, 1, 6}, Case{5, 18, 1, 18}, Case{19, 6, 1, 24 + 6}, Case{19, 18, 1, 24 + 18},
        Case{19, 18, 2, 48 + 18}, Case{5, 18, 30, 29 * 24 + 18}}) {
    SCOPED_TRACE(::testing::Message() << c.nowHour << " -> " << c.hour << " day " << c.day);
    SetTimeOfDay(c.nowHour, 0);
    const auto fire = wallClock_.Now() + LocalNotificationManager::DelayUntil(c.hour, c.day);
    EXPECT_EQ(fire, Midnight() + hours(c.expectedHoursFromMidnight));
  }
}

TEST_F(NotificationsTest, GoingToTheBackgroundSchedulesThirteenAndTheNextDepartureReplacesThem) {
  SetTimeOfDay(5, 0);
  LocalNotificationManager& manager =
      Create("Notifications").AddComponent<LocalNotificationManager>();
  Step();
  ASSERT_EQ(service().Channels().count(LocalNotificationManager::kChannelId), 1u);
  EXPECT_EQ(service().Channels().at(LocalNotificationManager::kChannelId).importance, 4);

  engine::Application::SetPaused(true);
  // A copy, since these ids are compared with the new ones after the next departure has replaced
  // the schedule.
  std::vector<device::ScheduledNotification> first = service().List();
  ASSERT_EQ(first.size(), 13u);
  EXPECT_EQ(manager.scheduledIds().size(), 13u);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].id, manager.scheduledIds()[i]);
    EXPECT_EQ(first[i].notification.title, "Minigame Hub");
    EXPECT_TRUE(first[i].notification.showTimestamp);
  }
  EXPECT_EQ(first[0].notification.fireTime, Midnight() + hours(6));
  EXPECT_EQ(first[1].notification.fireTime, Midnight() + hours(18));
  // The last of the 13 rows fires at 18:00 on the 30th day, counting today as the first.
  EXPECT_EQ(first[12].notification.fireTime, Midnight() + hours(29 * 24 + 18));
  EXPECT_EQ(first[0].notification.text, LocalNotificationManager::Texts()[0]);
  // Rows and texts don't pair up by index: row 3 shows text 2.
  EXPECT_EQ(first[3].notification.text, LocalNotificationManager::Texts()[2]);
  // The app has to come back before the next pause can count as a new departure.
  engine::Application::SetPaused(false);

  // Leaving again at 19:00: the whole schedule is counted from then.
  SetTimeOfDay(19, 0);
  engine::Application::SetPaused(true);
  std::vector<device::ScheduledNotification> second = service().List();
  // Still 13 and not 26, so the first schedule was cancelled and not added to. At 19:00 both of
  // today's hours are over, which moves row 0 from 6 h to 30 h after midnight.
  ASSERT_EQ(second.size(), 13u);
  EXPECT_NE(second[0].id, first[0].id);
  EXPECT_EQ(second[0].notification.fireTime, Midnight() + hours(24 + 6));
  EXPECT_EQ(second[1].notification.fireTime, Midnight() + hours(24 + 18));
  EXPECT_EQ(second[2].notification.fireTime, Midnight() + hours(48 + 18));
  engine::Application::SetPaused(false);
}

TEST_F(NotificationsTest, PermissionIsAskedOnceConsentHandlingHasEnded) {
  Create("Notifications").AddComponent<LocalNotificationManager>();
  StepSeconds(2.0f);
  // Two seconds without a request show that the manager waits for the consent flag and not merely
  // for some frames to pass. The log line is what reveals the request.
  EXPECT_FALSE(logs_.Contains(engine::LogLevel::Info, "permission granted"));
  ConsentGate::Initialized = true;
  StepSeconds(2.0f);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Info, "permission granted"));
}

TEST_F(NotificationsTest, ASecondManagerDoesNothing) {
  Create("First").AddComponent<LocalNotificationManager>();
  LocalNotificationManager& second = Create("Second").AddComponent<LocalNotificationManager>();
  Step();
  // An empty title shows that the second manager was never set up. With both active, the pause
  // below would leave 26 notifications instead of 13.
  EXPECT_TRUE(second.title().empty());
  engine::Application::SetPaused(true);
  EXPECT_EQ(service().List().size(), 13u);
  for (const auto& n : service().List()) EXPECT_EQ(n.notification.title, "Minigame Hub");
  // The paused state belongs to the application and not to this test's objects, so it is put back.
  engine::Application::SetPaused(false);
}

TEST_F(NotificationsTest, QuittingSchedulesToo) {
  Create("Notifications").AddComponent<LocalNotificationManager>();
  Step();
  // No pause comes before the shutdown, so the schedule can only come from the quit path. The
  // service is read afterwards and must outlive the runtime's shutdown.
  runtime().Shutdown();
  EXPECT_EQ(service().List().size(), 13u);
}

}  // namespace
}  // namespace frame
