#pragma once
// The phone's local notifications: channels, the permission to post, and
// notifications scheduled for a wall-clock time, addressed by the id the
// service returns.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace device {

using WallClock = std::chrono::system_clock;

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 4 is high
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  WallClock::time_point fireTime;
  bool showTimestamp = false;
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  Notification notification;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };
enum class PermissionStatus { Pending, Granted, Denied };

// A permission request the game polls, frame by frame, while it is pending.
class PermissionRequest {
 public:
  PermissionStatus Status() const { return status_; }
  void Resolve(PermissionStatus status) { status_ = status; }

 private:
  PermissionStatus status_ = PermissionStatus::Pending;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;
  // Returns the new notification's id.
  virtual int SendNotification(const Notification& notification, std::string_view channelId) = 0;
  // Delivered once its fire time has passed, until cancelled.
  virtual NotificationStatus CheckStatus(int id) const = 0;
  // Replaces a scheduled notification; ignored for any other id.
  virtual void UpdateScheduled(int id, const Notification& notification,
                               std::string_view channelId) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  // Scheduled and delivered notifications, by id.
  virtual std::vector<ScheduledNotification> List() const = 0;
};

}  // namespace device
