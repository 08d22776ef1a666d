#pragma once
// Local notifications kept in a file of the user's data folder, so that they
// survive a restart: a new instance reads back the channels, the scheduled
// notifications, the next id and the permission answer. Nothing is drawn; a
// notification counts as delivered once its fire time has passed on the
// wall clock (injectable for tests). The permission request resolves after
// the configured time with the configured answer, which is remembered.
//
// Changes are written to the file at most once per frame: a change marks the
// records dirty and asks the device scheduler for a write on its next tick
// (the next frame, also while the game is paused); the app going to the
// background and the destruction of the service write at once. A crash loses
// at most the changes of the last frame.

#include <cstdint>
#include <functional>
#include <memory>

#include "device/config/device_settings.h"
#include "device/core/device_scheduler.h"
#include "device/core/lifetime.h"
#include "device/notifications/notification_service.h"
#include "device/notifications/notification_store.h"

namespace device {

class LocalNotificationService final : public NotificationService {
 public:
  using Clock = std::function<WallClock::time_point()>;

  // The file is <data folder>/<settings.fileName>, read at once.
  LocalNotificationService(DeviceScheduler& scheduler, NotificationSettings settings,
                           Clock clock = WallClock::now);
  ~LocalNotificationService() override;
  LocalNotificationService(const LocalNotificationService&) = delete;
  LocalNotificationService& operator=(const LocalNotificationService&) = delete;

  void RegisterChannel(const NotificationChannel& channel) override;
  std::shared_ptr<const PermissionRequest> RequestPermission() override;
  int SendNotification(const Notification& notification, std::string_view channelId) override;
  NotificationStatus CheckStatus(int id) const override;
  void UpdateScheduled(int id, const Notification& notification,
                       std::string_view channelId) override;
  void Cancel(int id) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> List() const override;

  // Changes whenever the list of notifications changes (and differs between
  // two instances), so that a watcher can tell whether to read the list again.
  std::uint64_t ListStamp() const { return listStamp_; }
  // Writes pending changes now.
  void Flush();

  NotificationSettings& Settings() { return settings_; }
  const std::map<std::string, NotificationChannel, std::less<>>& Channels() const {
    return records_.channels;
  }
  const std::filesystem::path& FilePath() const { return store_.Path(); }

 private:
  // Marks the records dirty and schedules the write; listChanged also moves
  // the list stamp.
  void Persist(bool listChanged = false);

  DeviceScheduler& scheduler_;
  NotificationSettings settings_;
  Clock clock_;
  NotificationStore store_;
  NotificationRecords records_;
  bool dirty_ = false;
  bool writeScheduled_ = false;
  std::uint64_t listStamp_;
  int pauseListener_ = 0;
  Lifetime lifetime_;
};

}  // namespace device
