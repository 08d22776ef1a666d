/*
 * Answers every call from one in-memory record set, read from the file in the constructor and not
 * read again afterwards. Calls that change it go through Persist, which queues a single Flush, and
 * Flush is the one place that saves. Delivery is not an event here: CheckStatus compares the fire
 * time with the clock at the moment it is asked.
 */
#include "device/notifications/local_notification_service.h"

#include <limits>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace device {
namespace {
// Stamps are unique across instances: a replaced service never repeats the
// stamp a watcher saw on the one before.
std::uint64_t NextStamp() {
  // The first stamp is 1, so a watcher can start from 0 to mean "nothing read yet".
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

// Members initialize in the order the class declares them, and the chain depends on it: settings_
// must be filled before store_ takes its file name, and store_ before records_ loads from it.
LocalNotificationService::LocalNotificationService(DeviceScheduler& scheduler,
                                                   NotificationSettings settings, Clock clock)
    : scheduler_(scheduler),
      settings_(std::move(settings)),
      clock_(std::move(clock)),
      store_(std::filesystem::path(engine::Application::PersistentDataPath()) / settings_.fileName),
      records_(store_.Load()),
      listStamp_(NextStamp()) {
  // A phone may end an app in the background without another frame.
  pauseListener_ = engine::Application::AddPauseListener([this](bool paused) {
    if (paused) Flush();
  });
}

LocalNotificationService::~LocalNotificationService() {
  // The listener captures this, so it goes first; the Flush then writes what a still queued write
  // would have saved.
  engine::Application::RemovePauseListener(pauseListener_);
  Flush();
}

void LocalNotificationService::Persist(bool listChanged) {
  if (listChanged) listStamp_ = NextStamp();
  dirty_ = true;
  // Later changes before the next tick share the queued write: three sends in one frame save once.
  // If a pause flushes in between, the queued callback finds dirty_ false and does nothing.
  if (writeScheduled_) return;
  writeScheduled_ = true;
  scheduler_.Schedule(0.0, lifetime_.Guard([this] {
    writeScheduled_ = false;
    Flush();
  }));
}

void LocalNotificationService::Flush() {
  if (!dirty_) return;
  dirty_ = false;
  store_.Save(records_);
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
  // Registering an id again overwrites its channel. The list stamp stays, since List does not
  // return channels.
  records_.channels[channel.id] = channel;
  Persist();
}

std::shared_ptr<const PermissionRequest> LocalNotificationService::RequestPermission() {
  auto request = std::make_shared<PermissionRequest>();
  if (records_.permission) {
    request->Resolve(*records_.permission);  // asked before: the phone remembers the answer
    return request;
  }
  scheduler_.Schedule(settings_.permissionSeconds, lifetime_.Guard([this, request] {
    // Two requests may both be waiting. The first to come due sets the answer from the settings as
    // they are then; the second finds it and resolves to the same.
    if (!records_.permission) {
      records_.permission =
          settings_.permissionGranted ? PermissionStatus::Granted : PermissionStatus::Denied;
      Persist();
      engine::Log::Info("Notifications", "permission {}",
                        settings_.permissionGranted ? "granted" : "denied");
    }
    request->Resolve(*records_.permission);
  }));
  return request;
}

int LocalNotificationService::SendNotification(const Notification& notification,
                                               std::string_view channelId) {
  if (!records_.channels.contains(channelId)) {
    engine::Log::Warning("Notifications", "notification sent on unregistered channel \"{}\"",
                         channelId);
  }
  // Past the largest int the ids would repeat, so the count stops there.
  if (records_.nextId == std::numeric_limits<int>::max()) {
    engine::Log::Error("Notifications", "no notification id is left; \"{}\" not scheduled",
                       notification.title);
    return 0;
  }
  // Ids handed out start at 1, which leaves the 0 returned above free to mean failure.
  int id = records_.nextId++;
  records_.notifications[id] = {id, std::string(channelId), notification};
  Persist(true);
  return id;
}

NotificationStatus LocalNotificationService::CheckStatus(int id) const {
  auto it = records_.notifications.find(id);
  if (it == records_.notifications.end()) return NotificationStatus::Unknown;
  return it->second.notification.fireTime <= clock_() ? NotificationStatus::Delivered
                                                      : NotificationStatus::Scheduled;
}

void LocalNotificationService::UpdateScheduled(int id, const Notification& notification,
                                               std::string_view channelId) {
  // This check also keeps the assignment below from creating an entry under an id that was never
  // handed out.
  if (CheckStatus(id) != NotificationStatus::Scheduled) {
    engine::Log::Warning("Notifications", "update of notification {} ignored: not scheduled", id);
    return;
  }
  records_.notifications[id] = {id, std::string(channelId), notification};
  Persist(true);
}

void LocalNotificationService::Cancel(int id) {
  // An unknown id costs neither a write nor a new stamp.
  if (records_.notifications.erase(id) > 0) Persist(true);
}

void LocalNotificationService::CancelAll() {
  // nextId is kept, so ids of cancelled notifications are not reused.
  records_.notifications.clear();
  Persist(true);
}

std::vector<ScheduledNotification> LocalNotificationService::List() const {
  std::vector<ScheduledNotification> out;
  for (const auto& entry : records_.notifications) out.push_back(entry.second);
  return out;
}

}  // namespace device
