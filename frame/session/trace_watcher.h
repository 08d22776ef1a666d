#pragma once
// Feeds the session trace from what the game does: scene loads and
// activations (from the scene manager's events), and, written after every
// frame, popups shown and hidden, toasts, analytics events that reached the
// service, notifications scheduled and cancelled, and time-scale changes.
// Advertisement lines come from the ads facade itself.
//
// It hears of popups shown or hidden (BasePopup::OnVisibilityChanged) and of
// changes to the notification list (its stamp), and reads the scene or the
// list again only then. The hub makes one only for a traced run.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace frame {

class TraceWatcher {
 public:
  explicit TraceWatcher(engine::Runtime& runtime);
  TraceWatcher(const TraceWatcher&) = delete;
  TraceWatcher& operator=(const TraceWatcher&) = delete;

  // Writes what changed since the last call.
  void Poll();

 private:
  void PollPopups();
  void PollPopupObjects();
  void PollToasts();
  void PollAnalytics();
  void PollNotifications();
  void PollTimeScale();

  engine::Runtime& runtime_;
  engine::ScopedConnection loadStarted_;
  engine::ScopedConnection activated_;
  engine::ScopedConnection popupChanged_;
  bool popupsDirty_ = true;
  std::map<std::uint64_t, bool> popups_;  // by instance id: shown
  bool ratePopup_ = false;
  std::vector<bool> toastSlots_;
  std::uint64_t toastOwner_ = 0;
  std::size_t analytics_ = 0;
  std::map<int, std::string> notifications_;  // id -> title
  const void* notificationService_ = nullptr;  // the service the stamp is of
  std::uint64_t notificationStamp_ = 0;
  float timeScale_ = 1.0f;
};

}  // namespace frame
