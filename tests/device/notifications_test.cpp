#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "device/notifications/local_notification_service.h"
#include "tests/device/device_test_fixture.h"

namespace device {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;

class NotificationsTest : public testing::DeviceTest {
 protected:
  std::unique_ptr<LocalNotificationService> Make() {
    return std::make_unique<LocalNotificationService>(scheduler_, settings_,
                                                      [this] { return wallNow_; });
  }
  Notification At(WallClock::duration fromNow, std::string text) {
    return {"Minigame Hub", std::move(text), "icon_small", "icon_large", wallNow_ + fromNow, true};
  }
  NotificationSettings settings_;
  // A wall clock on whole milliseconds, as the file keeps it.
  WallClock::time_point wallNow_ = WallClock::time_point(
      std::chrono::duration_cast<WallClock::duration>(milliseconds(1'750'000'000'000)));
};

TEST_F(NotificationsTest, StatusFollowsTheWallClockUntilCancelled) {
  auto service = Make();
  service->RegisterChannel({"reengage", "Rewards", "Come back", 4});
  int a = service->SendNotification(At(hours(1), "A"), "reengage");
  int b = service->SendNotification(At(hours(30), "B"), "reengage");
  EXPECT_NE(a, b);
  EXPECT_EQ(service->CheckStatus(a), NotificationStatus::Scheduled);
  EXPECT_EQ(service->CheckStatus(999), NotificationStatus::Unknown);

  wallNow_ += hours(2);
  EXPECT_EQ(service->CheckStatus(a), NotificationStatus::Delivered);
  EXPECT_EQ(service->CheckStatus(b), NotificationStatus::Scheduled);

  // Update: only a scheduled notification changes.
  service->UpdateScheduled(b, At(hours(5), "B2"), "reengage");
  service->UpdateScheduled(a, At(hours(5), "A2"), "reengage");
  ASSERT_EQ(service->List().size(), 2u);
  EXPECT_EQ(service->List()[0].notification.text, "A");
  EXPECT_EQ(service->List()[1].notification.text, "B2");

  service->Cancel(a);
  EXPECT_EQ(service->CheckStatus(a), NotificationStatus::Unknown);
  service->CancelAll();
  EXPECT_TRUE(service->List().empty());
  EXPECT_GT(service->SendNotification(At(hours(1), "C"), "reengage"), b) << "ids are not reused";
}

TEST_F(NotificationsTest, EverythingSurvivesARestart) {
  int a = 0;
  {
    auto first = Make();
    first->RegisterChannel({"reengage", "Rewards", "Come back", 4});
    auto request = first->RequestPermission();
    Advance(settings_.permissionSeconds);
    ASSERT_EQ(request->Status(), PermissionStatus::Granted);
    a = first->SendNotification(At(hours(6), "A"), "reengage");
    first->SendNotification(At(hours(18), "B"), "reengage");
  }
  auto second = Make();
  std::vector<ScheduledNotification> list = second->List();
  ASSERT_EQ(list.size(), 2u);
  const ScheduledNotification& n = list[0];
  EXPECT_EQ(n.id, a);
  EXPECT_EQ(n.channelId, "reengage");
  EXPECT_EQ(n.notification.title, "Minigame Hub");
  EXPECT_EQ(n.notification.text, "A");
  EXPECT_EQ(n.notification.smallIcon, "icon_small");
  EXPECT_EQ(n.notification.largeIcon, "icon_large");
  EXPECT_EQ(n.notification.fireTime, wallNow_ + hours(6));
  EXPECT_TRUE(n.notification.showTimestamp);
  EXPECT_EQ(second->CheckStatus(a), NotificationStatus::Scheduled);
  ASSERT_TRUE(second->Channels().contains("reengage"));
  EXPECT_EQ(second->Channels().at("reengage").importance, 4);
  EXPECT_GT(second->SendNotification(At(hours(1), "C"), "reengage"), a + 1);
  EXPECT_EQ(second->RequestPermission()->Status(), PermissionStatus::Granted)
      << "the answer is remembered";
  EXPECT_EQ(second->FilePath(), dataDir_ / "notifications.json");
}

TEST_F(NotificationsTest, PermissionIsPendingUntilTheUserAnswers) {
  for (bool granted : {true, false}) {
    std::filesystem::remove(dataDir_ / settings_.fileName);
    settings_.permissionGranted = granted;
    settings_.permissionSeconds = 2;
    auto service = Make();
    auto request = service->RequestPermission();
    Advance(1.875);
    EXPECT_EQ(request->Status(), PermissionStatus::Pending);
    Advance(0.125);
    EXPECT_EQ(request->Status(), granted ? PermissionStatus::Granted : PermissionStatus::Denied);
  }
}

TEST_F(NotificationsTest, CorruptFileIsSetAsideAndTheServiceStartsEmpty) {
  std::filesystem::path file = dataDir_ / settings_.fileName;
  // The last two hold numbers the records cannot take: a time beyond the
  // clock's range and an id after which no id is left.
  constexpr const char* kEntry =
      R"("channel": "reengage", "title": "T", "text": "", "smallIcon": "", "largeIcon": "",)"
      R"( "showTimestamp": false)";
  const std::string farTime = std::string(R"({"nextId": 1, "channels": [], "notifications": [)") +
                              R"({"id": 1, "fireTimeMs": 9000000000000000, )" + kEntry + "}]}";
  const std::string lastId = std::string(R"({"nextId": 1, "channels": [], "notifications": [)") +
                             R"({"id": 2147483647, "fireTimeMs": 0, )" + kEntry + "}]}";
  for (const std::string& text :
       {std::string("{not json"),
        std::string(R"({"nextId": 3, "channels": [], "notifications": [{"id": 1}]})"), farTime,
        lastId}) {
    std::ofstream(file) << text;
    log_.clear();
    auto service = Make();
    EXPECT_TRUE(service->List().empty()) << text;
    EXPECT_EQ(CountLog(engine::LogLevel::Error, file.string()), 1) << text;
    std::ifstream aside(file.string() + ".corrupt");
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, text) << "the bad file is kept for inspection";
    int id = service->SendNotification(At(hours(1), "A"), "reengage");
    EXPECT_EQ(Make()->CheckStatus(id), NotificationStatus::Scheduled) << "a fresh file is written";
    std::filesystem::remove(file);
  }
}

}  // namespace
}  // namespace device
