#pragma once
// Feeds the session trace from what the game does: scene loads and
// activations (from the scene manager's events), and, polled after every
// frame, popups shown and hidden, toasts, analytics events that reached the
// service, notifications scheduled and cancelled, and time-scale changes.
// Advertisement lines come from the ads facade itself.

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
  void PollToasts();
  void PollAnalytics();
  void PollNotifications();
  void PollTimeScale();

  engine::Runtime& runtime_;
  engine::ScopedConnection loadStarted_;
  engine::ScopedConnection activated_;
  std::map<std::uint64_t, bool> popups_;  // by instance id: shown
  bool ratePopup_ = false;
  std::vector<bool> toastSlots_;
  std::uint64_t toastOwner_ = 0;
  std::size_t analytics_ = 0;
  std::map<int, std::string> notifications_;  // id -> title
  float timeScale_ = 1.0f;
};

}  // namespace frame
