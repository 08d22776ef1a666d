// MotionUtils::SetTimerText: minutes and seconds written from one buffer.

#include <cmath>
#include <string_view>

#include "engine/ui/text.h"
#include "gameplay/motion/motion_utils.h"

namespace gameplay {
namespace {

// "mm:ss" at most; shared by every call (main thread only).
char timerBuffer[5];

char Digit(int value) {
  return static_cast<char>('0' + value);
}

}  // namespace

void MotionUtils::SetTimerText(engine::Text& text, float seconds) {
  // Five characters hold 99:59 at most; anything outside (or NaN) would
  // write characters that are not digits.
  const float clamped =
      std::isnan(seconds) ? 0.0f : std::fmin(std::fmax(seconds, 0.0f), kMaxTimerSeconds);
  const int s = static_cast<int>(clamped);
  std::size_t length = 0;
  if (s >= 600) {
    timerBuffer[length++] = Digit(s / 600);
    timerBuffer[length++] = Digit((s / 60) % 10);
  } else {
    timerBuffer[length++] = Digit(s / 60);
  }
  timerBuffer[length++] = ':';
  timerBuffer[length++] = Digit((s % 60) / 10);
  timerBuffer[length++] = Digit((s % 60) % 10);
  text.SetText(std::string_view(timerBuffer, length));
}

}  // namespace gameplay
