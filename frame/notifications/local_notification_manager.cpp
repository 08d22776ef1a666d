/*
 * Turns a fixed table of hours and days into notifications held by the device's service. Start
 * lets one manager claim the run and caches the title and texts that ScheduleAll reads later.
 * Pause and quit both lead to ScheduleAll, which gets each row's fire time from DelayUntil and
 * passes it to SendNotification. The permission routine runs beside this and does not hold
 * scheduling back.
 */
#include "frame/notifications/local_notification_manager.h"

#include <memory>

#include "device/device_services.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/boot/consent_gate.h"

namespace frame {

namespace {
const engine::RunStaticsReset kRunReset{"LocalNotificationManager",
                                        &LocalNotificationManager::ResetStatics};

constexpr std::int64_t kDay = 24 * 3600;
}

const std::vector<LocalNotificationManager::Row>& LocalNotificationManager::Schedule() {
  // Columns are id, hour, day and text: {4, 6, 4, 2} fires at the fourth coming 06:00 with the
  // third text. ScheduleAll indexes the texts with the last column directly, so it must stay
  // within 0 to 3.
  static const std::vector<Row> rows = {
      {1, 6, 1, 0},    {2, 18, 1, 1},   {3, 18, 2, 1},   {4, 6, 4, 2},   {5, 18, 6, 3},
      {6, 18, 8, 1},   {7, 18, 10, 0},  {8, 18, 12, 1},  {9, 18, 15, 2}, {10, 18, 18, 3},
      {11, 18, 23, 0}, {12, 18, 26, 0}, {13, 18, 30, 1},
  };
  return rows;
}

const std::vector<std::string>& LocalNotificationManager::Texts() {
  static const std::vector<std::string> texts = {
      "Your brainrots miss you! Come back and play.",
      "New games are waiting for you in the hub!",
      "Your rewards are ready. Tap to collect them!",
      "Can you beat your best run today?",
  };
  return texts;
}

std::chrono::system_clock::duration LocalNotificationManager::DelayUntil(int hour, int day) {
  using namespace std::chrono;
  const engine::WallClock& clock = engine::WallClock::Current();
  const system_clock::time_point now = clock.Now();
  const engine::LocalTime local = clock.Local();
  // Time of day now, with the fraction of the current second.
  const system_clock::duration fraction = now.time_since_epoch() % seconds(1);
  // Without the fraction, now plus the delay would land up to a second past the full hour.
  const system_clock::duration sinceMidnight =
      seconds(local.hour * 3600 + local.minute * 60 + local.second) + fraction;
  system_clock::duration delay = seconds(static_cast<std::int64_t>(hour) * 3600) - sinceMidnight;
  // At 20:00, hour 18 gives -2 h, which becomes 22 h, tomorrow's 18:00; day 2 then makes it 46 h.
  // Exactly on the hour the delay is zero and counts as the first occurrence.
  if (delay < system_clock::duration::zero()) delay += seconds(kDay);
  if (day > 1) delay += seconds(kDay * (day - 1));
  return delay;
}

void LocalNotificationManager::Start() {
  // A second manager leaves here with owner_ still false, so its pause and quit hooks schedule
  // nothing.
  if (started) return;
  started = true;
  owner_ = true;
  title_ = device::DeviceServices::System().ProductName();
  texts_ = Texts();
  device::DeviceServices::Notifications().RegisterChannel(
      {kChannelId, kChannelName, kChannelDescription, 4});
  StartRoutine(PermissionRoutine());
}

engine::Routine LocalNotificationManager::PermissionRoutine() {
  co_await engine::WaitUntil{[] { return ConsentGate::Initialized; }};
  std::shared_ptr<const device::PermissionRequest> request =
      device::DeviceServices::Notifications().RequestPermission();
  // With no request object there is no answer to wait for; otherwise the routine holds the request
  // until its status leaves Pending.
  if (!request) co_return;
  // A named wait: the condition's captures then live in the routine's frame.
  engine::WaitWhile pending{
      [request] { return request->Status() == device::PermissionStatus::Pending; }};
  co_await pending;
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
  if (paused && owner_) ScheduleAll();
}

void LocalNotificationManager::OnApplicationQuit() {
  if (owner_) ScheduleAll();
}

void LocalNotificationManager::ScheduleAll() {
  // Cancelling first keeps a pause followed by a quit from leaving two sets of notifications
  // pending.
  device::DeviceServices::Notifications().CancelAll();
  scheduledIds_.clear();
  const TimePoint now = engine::WallClock::Current().Now();
  for (const Row& row : Schedule()) {
    const TimePoint fireTime = now + DelayUntil(row.hour, row.day);
    scheduledIds_.push_back(
        SendNotification(row.id, fireTime, title_, texts_[static_cast<std::size_t>(row.text)]));
  }
}

int LocalNotificationManager::SendNotification(int /*id*/, TimePoint fireTime,
                                               const std::string& title, const std::string& text) {
  device::NotificationService& service = device::DeviceServices::Notifications();
  device::Notification record;
  record.title = title;
  record.text = text;
  record.smallIcon = kSmallIcon;
  record.largeIcon = kLargeIcon;
  record.fireTime = fireTime;
  record.showTimestamp = true;
  // The row's number is not the service's id: the checks below address the
  // notification by the id the service returned.
  int sent = service.SendNotification(record, kChannelId);
  // Unknown sends the record again and keeps the second id. A cancelled notification's id is still
  // returned, so scheduledIds_ stays in step with the rows.
  switch (service.CheckStatus(sent)) {
    case device::NotificationStatus::Unknown:
      sent = service.SendNotification(record, kChannelId);
      break;
    case device::NotificationStatus::Delivered:
      service.Cancel(sent);
      break;
    case device::NotificationStatus::Scheduled:
      service.UpdateScheduled(sent, record, kChannelId);
      break;
  }
  return sent;
}

}  // namespace frame
