#pragma once
// The file in which local notifications outlive the process (as the phone
// keeps them across restarts of the app): channels, notifications, the next
// id and the permission answer. Written whole to a temporary file and renamed
// over the old one, so that a crash leaves either the old or the new file.

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "device/notifications/notification_service.h"

namespace device {

struct NotificationRecords {
  int nextId = 1;
  std::optional<PermissionStatus> permission;  // the user's answer, once given
  std::map<std::string, NotificationChannel, std::less<>> channels;
  std::map<int, ScheduledNotification> notifications;
};

class NotificationStore {
 public:
  explicit NotificationStore(std::filesystem::path path) : path_(std::move(path)) {}

  // A missing file gives empty records. An unreadable or malformed file logs
  // an error, is kept beside the original name (".corrupt") for inspection,
  // and gives empty records.
  NotificationRecords Load() const;
  // False (and an error line) when the file cannot be written.
  bool Save(const NotificationRecords& records) const;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace device
