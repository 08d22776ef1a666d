/*
 * Drives LocalNotificationService through its public calls and checks ids, statuses, permission
 * answers, the JSON file and recovery from a file it can't use. Services built by Make() share one
 * data folder, so a second one loads what an earlier one wrote and plays the part of a restarted
 * app. Two clocks are at work: Advance() and Frame() move the scheduler, which drives permission
 * answers and file writes, while wallNow_ moves only by assignment and decides what counts as
 * delivered. Changes stay in memory until a tick, a pause or the destruction of the service writes
 * them, so a test must cause one of these before it reads the file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "device/notifications/local_notification_service.h"
#include "engine/core/application.h"
#include "tests/device/device_test_fixture.h"

namespace device {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;

class NotificationsTest : public testing::DeviceTest {
 protected:
  // May be called while an earlier service is still alive; the new one then sees just what has
  // reached the file, which is how the tests look at the disk.
  std::unique_ptr<LocalNotificationService> Make() {
    // The clock reads wallNow_ at each call, so moving that field moves time for services that
    // already exist. It holds this, so a service must not outlive the fixture.
    return std::make_unique<LocalNotificationService>(scheduler_, settings_,
                                                      [this] { return wallNow_; });
  }
  // fromNow counts from wallNow_ at the moment of the call: after the clock has moved two hours,
  // At(hours(5)) fires seven hours after the start.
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

  // A was due after 1 hour and is now past; B, due after 30, still has 28 to go.
  wallNow_ += hours(2);
  EXPECT_EQ(service->CheckStatus(a), NotificationStatus::Delivered);
  EXPECT_EQ(service->CheckStatus(b), NotificationStatus::Scheduled);

  // Update: only a scheduled notification changes.
  service->UpdateScheduled(b, At(hours(5), "B2"), "reengage");
  // A has already fired, so the call must leave it alone: it stays in the list and keeps its text
  // "A".
  service->UpdateScheduled(a, At(hours(5), "A2"), "reengage");
  ASSERT_EQ(service->List().size(), 2u);
  EXPECT_EQ(service->List()[0].notification.text, "A");
  EXPECT_EQ(service->List()[1].notification.text, "B2");

  // Cancelling also forgets a delivered notification, so its status becomes Unknown and not
  // Delivered.
  service->Cancel(a);
  EXPECT_EQ(service->CheckStatus(a), NotificationStatus::Unknown);
  service->CancelAll();
  EXPECT_TRUE(service->List().empty());
  // The list is empty here, so the next id must come from a counter and not from the entries that
  // remain.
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
    // Sent after the last Advance(), so no tick writes it. The end of the block destroys the
    // service, and that write must finish before the second service loads.
    first->SendNotification(At(hours(18), "B"), "reengage");
  }
  auto second = Make();
  std::vector<ScheduledNotification> list = second->List();
  ASSERT_EQ(list.size(), 2u);
  // Refers into the local list, so it stays valid while the second service changes its own entries
  // further down.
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
  // A and B used up two ids before the restart. The counter must be restored with the entries, or
  // C could take the id of B.
  EXPECT_GT(second->SendNotification(At(hours(1), "C"), "reengage"), a + 1);
  // No time passes between the request and the check, so Granted can only be the stored answer,
  // not a new one from the timer.
  EXPECT_EQ(second->RequestPermission()->Status(), PermissionStatus::Granted)
      << "the answer is remembered";
  EXPECT_EQ(second->FilePath(), dataDir_ / "notifications.json");
}

// A frame's changes reach the file together on the next device tick, and at
// once when the app goes to the background, where the phone may end it.
TEST_F(NotificationsTest, ChangesReachTheFileOnTheNextTickOrWhenTheAppPauses) {
  const std::filesystem::path file = dataDir_ / settings_.fileName;
  auto service = Make();
  service->RegisterChannel({"reengage", "Rewards", "Come back", 4});
  std::vector<int> ids;
  for (int i = 0; i < 13; ++i) {
    ids.push_back(service->SendNotification(At(hours(1 + i), "N"), "reengage"));
  }
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written inside the frame";
  Frame();
  // The first service is still alive, so the 13 entries found by this new one were written by the
  // tick, not by a destructor.
  EXPECT_EQ(Make()->List().size(), 13u);

  service->Cancel(ids[0]);
  service->UpdateScheduled(ids[1], At(hours(3), "Changed"), "reengage");
  EXPECT_EQ(Make()->List().size(), 13u) << "the cancel waits for the tick";
  // No Frame() comes before the next check, so the pause itself has to write. Resuming straight
  // after keeps the static pause flag from staying set.
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  std::vector<ScheduledNotification> kept = Make()->List();
  ASSERT_EQ(kept.size(), 12u);
  // Entries keep their order: with ids[0] gone, ids[1] moves to the front.
  EXPECT_EQ(kept[0].id, ids[1]);
  EXPECT_EQ(kept[0].notification.text, "Changed");

  // Nothing changed since: the tick after the pause has nothing to write.
  std::filesystem::remove(file);
  // With the file removed, even a needless write of unchanged data would show, because it would
  // create the file again.
  Frame();
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(NotificationsTest, PermissionIsPendingUntilTheUserAnswers) {
  for (bool granted : {true, false}) {
    // The answer of the first pass is remembered in the file; left there, it would settle the
    // second request at once.
    std::filesystem::remove(dataDir_ / settings_.fileName);
    settings_.permissionGranted = granted;
    settings_.permissionSeconds = 2;
    auto service = Make();
    auto request = service->RequestPermission();
    // 1.875 + 0.125 is exactly 2 in binary floating point, so the second step lands on the
    // deadline without rounding.
    Advance(1.875);
    EXPECT_EQ(request->Status(), PermissionStatus::Pending);
    Advance(0.125);
    EXPECT_EQ(request->Status(), granted ? PermissionStatus::Granted : PermissionStatus::Denied);
  }
}

TEST_F(NotificationsTest, CorruptFileIsSetAsideAndTheServiceStartsEmpty) {
  std::filesystem::path file = dataDir_ / settings_.fileName;
  // The fields that are valid in each entry, so that a case using them fails on its id or fire
  // time alone.
  constexpr const char* kOne =
      R"("title": "t", "text": "x", "smallIcon": "s", "largeIcon": "l", "showTimestamp": true)";
  struct Case {
    std::string text;
    const char* field;  // named in the error line
  };
  // Each row breaks one rule. An entry may not hold the largest 32-bit int as its id, since no id
  // could follow it. The fire time 9000000000000000 fits 64 bits, but a 64-bit nanosecond clock
  // ends near 9.2e12 ms. The last row is balanced JSON, refused for its 1000 levels of nesting.
  const std::vector<Case> cases = {
      {"{not json", "syntax error"},
      {R"({"nextId": 3, "channels": [], "notifications": [{"id": 1}]})", "notifications[0]."},
      {R"({"nextId": 1e999, "channels": [], "notifications": []})", "\"nextId\""},
      {R"({"nextId": 1e10, "channels": [], "notifications": []})", "\"nextId\""},
      {R"({"nextId": null, "channels": [], "notifications": []})", "\"nextId\""},
      {R"({"nextId": 1, "channels": {}, "notifications": []})", "\"channels\""},
      {R"({"nextId": 1, "channels": [], "notifications": [{"id": 2147483647, "channel": "c",
           "fireTimeMs": 0, )" +
           std::string(kOne) + "}]}",
       "notifications[0].id"},
      {R"({"nextId": 1, "channels": [], "notifications": [{"id": 2, "channel": "c",
           "fireTimeMs": 9223372036854775807, )" +
           std::string(kOne) + "}]}",
       "notifications[0].fireTimeMs"},
      // Within the integer's range but beyond the clock's.
      {R"({"nextId": 1, "channels": [], "notifications": [{"id": 2, "channel": "c",
           "fireTimeMs": 9000000000000000, )" +
           std::string(kOne) + "}]}",
       "notifications[0].fireTimeMs"},
      {R"({"nextId": 1, "channels": [{"id": "c", "name": "n", "description": "d",
           "importance": "high"}], "notifications": []})",
       "channels[0].importance"},
      {R"({"nextId": 1, "channels": )" + std::string(1000, '[') + std::string(1000, ']') +
           R"(, "notifications": []})",
       "nested"},
  };
  for (const Case& c : cases) {
    const std::string& text = c.text;
    SCOPED_TRACE(text.substr(0, 80));
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Make() reads it.
    std::ofstream(file) << text;
    // The counts below expect exactly one matching error, so lines from the previous case have to
    // go.
    log_.clear();
    auto service = Make();
    EXPECT_TRUE(service->List().empty()) << text;
    EXPECT_EQ(CountLog(engine::LogLevel::Error, file.string()), 1) << text;
    EXPECT_EQ(CountLog(engine::LogLevel::Error, c.field), 1)
        << (log_.empty() ? "" : log_.back().message);
    std::ifstream aside(file.string() + ".corrupt");
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, text) << "the bad file is kept for inspection";
    // No channel was registered in this test; sending to an unknown one still yields an id that
    // can be looked up.
    int id = service->SendNotification(At(hours(1), "A"), "reengage");
    Frame();
    EXPECT_EQ(Make()->CheckStatus(id), NotificationStatus::Scheduled) << "a fresh file is written";
    std::filesystem::remove(file);
  }
}

TEST_F(NotificationsTest, AFileAtTheLastIdStopsHandingOutIdsInsteadOfRepeatingThem) {
  std::ofstream(dataDir_ / settings_.fileName)
      << R"({"nextId": 2147483647, "channels": [], "notifications": []})";
  auto service = Make();
  // Id 0 means that nothing was scheduled. The file itself is accepted: had it been set aside, the
  // service would have started afresh and handed out a normal id.
  EXPECT_EQ(service->SendNotification(At(hours(1), "A"), "reengage"), 0);
  EXPECT_TRUE(service->List().empty());
  EXPECT_EQ(CountLog(engine::LogLevel::Error, "no notification id is left"), 1);
}

TEST_F(NotificationsTest, EntryThatIsNotAFileStartsEmptyWithoutBlockingAndIsLeftAlone) {
  const std::filesystem::path file = dataDir_ / settings_.fileName;
  for (bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "named pipe" : "folder");
    if (pipe) {
      // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
      // service that simply opened the path would hang the test.
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else {
      std::filesystem::create_directory(file);
    }
    log_.clear();
    auto service = Make();
    EXPECT_TRUE(service->List().empty());
    EXPECT_EQ(CountLog(engine::LogLevel::Error, file.string()), 1);
    service->SendNotification(At(hours(1), "A"), "reengage");  // the write fails, it does not block
    // Destroyed by hand so that the write of the destructor is over before the type of the entry
    // is checked.
    service.reset();  // its last write on the way out is refused as well
    EXPECT_EQ(std::filesystem::status(file).type(),
              pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
    // Frees the name for the next pass. For the folder this also proves that nothing was put
    // inside, since remove() throws on a folder with content.
    std::filesystem::remove(file);
  }
}

}  // namespace
}  // namespace device
