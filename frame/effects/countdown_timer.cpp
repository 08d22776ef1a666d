/*
 * Runs the count as a routine around remaining_, which Count reads afresh on each pass, so
 * AddSeconds can change a running count without a restart. Starting again first stops the old
 * routine, so two never tick together.
 */
#include "frame/effects/countdown_timer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "frame/util/wait_cache.h"

namespace frame {

std::string CountdownTimer::Format(int seconds) {
  // Minutes are not split into hours: 3725 gives "62:05".
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void CountdownTimer::StartCountdown(int seconds) {
  StopAllRoutines();
  remaining_ = seconds;
  StartRoutine(Count());
}

void CountdownTimer::StopCounting() {
  StopAllRoutines();
}

void CountdownTimer::AddSeconds(int delta) {
  if (!gameObject().activeSelf()) return;
  remaining_ = std::max(0, remaining_ + delta);
  Show();
}

void CountdownTimer::Show() {
  if (engine::Text* display = m_display.Get()) display->SetText(Format(remaining_));
}

engine::Routine CountdownTimer::Count() {
  while (remaining_ > 0) {
    Show();
    co_await WaitCache::Get(1.0f);
    --remaining_;
  }
  OnCountdownComplete.Raise();
}

}  // namespace frame
