#pragma once
// A countdown widget: shows minutes and seconds ("1:01"), ticks once per
// second of game time and raises OnCountdownComplete when it reaches zero.
// The display is not rewritten at zero, so it keeps showing 0:01 unless a
// listener changes it; a start at or below zero completes at once.
//
// The count runs as a routine of this component: deactivating the object
// stops it (the remaining seconds are kept) and ContinueCountdown resumes.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace frame {

class CountdownTimer : public engine::Component {
 public:
  engine::Ref<engine::Text> m_display;
  engine::Event<> OnCountdownComplete;

  // Stops any running count and counts down from seconds.
  void StartCountdown(int seconds);
  // Stops the count; the remaining seconds are kept.
  void StopCounting();
  void ContinueCountdown() { StartCountdown(remaining_); }
  // Only while this object is itself active: remaining = max(0, remaining +
  // delta), shown at once. A running count continues from the new value.
  void AddSeconds(int delta);
  int GetRemaining() const { return remaining_; }

  // "m:ss".
  static std::string Format(int seconds);

 private:
  engine::Routine Count();
  void Show();

  int remaining_ = 0;
};

}  // namespace frame
