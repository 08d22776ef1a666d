#pragma once
// Re-engagement notifications. When it starts (once per run) the manager
// registers its channel and, once consent handling has ended, asks for the
// notification permission. Every time the app goes to the background or
// quits it cancels every pending notification and schedules thirteen again,
// counted from that moment, so they invite the player back over the month
// after the last departure. The service's own ids are kept for each row.

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace frame {

class LocalNotificationManager : public engine::Component {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  struct Row {
    int id;
    int hour;
    int day;
    int text;  // 0 to 3: A to D
  };

  static constexpr const char* kChannelId = "hub_reminders";
  static constexpr const char* kChannelName = "Reminders";
  static constexpr const char* kChannelDescription = "Invitations to come back and play";
  static constexpr const char* kSmallIcon = "icon_small";
  static constexpr const char* kLargeIcon = "icon_large";

  static inline bool started = false;

  static void ResetStatics() { started = false; }
  // The thirteen rows, in id order.
  static const std::vector<Row>& Schedule();
  static const std::vector<std::string>& Texts();

  // From now (local wall-clock time) to the day-th next occurrence of
  // hour:00 (day 1: the next one).
  static std::chrono::system_clock::duration DelayUntil(int hour, int day);

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void ScheduleAll();
  // Sends one notification; returns the service's id for it.
  int SendNotification(int id, TimePoint fireTime, const std::string& title,
                       const std::string& text);

  const std::string& title() const { return title_; }
  // The service's ids of the last schedule, by row.
  const std::vector<int>& scheduledIds() const { return scheduledIds_; }

 private:
  engine::Routine PermissionRoutine();

  bool owner_ = false;  // this manager is the one that started in this run
  std::string title_;
  std::vector<std::string> texts_;
  std::vector<int> scheduledIds_;
};

}  // namespace frame
