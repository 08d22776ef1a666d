/*
 * Checks that the timer text is written as minutes and two-digit seconds, clamped to what fits,
 * and without touching the heap. A second test shows that the allocation counter notices
 * allocations, since the first relies on it reporting 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/ui/text.h"
#include "gameplay/motion/motion_utils.h"
#include "tests/gameplay/allocation_counter.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay {
namespace {

class TimerTextTest : public engine::testing::RuntimeFixture {};

TEST_F(TimerTextTest, WritesMinutesAndSecondsWithoutAllocating) {
  struct Case {
    float seconds;
    const char* expected;
  };
  // Fractions are cut, not rounded: 59.9 gives 0:59 and not 1:00.
  const Case cases[] = {
      {0.0f, "0:00"},
      {59.9f, "0:59"},
      {65.0f, "1:05"},
      {599.99f, "9:59"},
      {600.0f, "10:00"},
      {5999.0f, "99:59"},
      // Outside what five characters hold: clamped.
      {6000.0f, "99:59"},
      {1e9f, "99:59"},
      {std::numeric_limits<float>::infinity(), "99:59"},
      {-1.0f, "0:00"},
      {std::nanf(""), "0:00"},
  };
  auto& text = Create("Timer").AddComponent<engine::Text>();
  text.SetText("00:00");  // the text's own storage, as after the first frame
  for (const Case& c : cases) {
    // A new counter for each case, read before the text is compared, covers just the SetTimerText
    // call.
    testing::AllocationCounter allocations;
    MotionUtils::SetTimerText(text, c.seconds);
    EXPECT_EQ(allocations.count(), 0) << c.seconds;
    EXPECT_EQ(text.text(), c.expected) << c.seconds;
  }
}

TEST(AllocationCounterTest, SeesAllocations) {
  testing::AllocationCounter allocations;
  // A hundred characters are beyond the small-string buffer, so this must allocate.
  std::string s(100, 'x');
  EXPECT_GE(allocations.count(), 1);
}

}  // namespace
}  // namespace gameplay
