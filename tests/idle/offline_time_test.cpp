/*
 * Checks the text form in which local times are stored and the minutes counted between two of
 * them. A time is formatted, parsed back to seconds since 1970 and compared, while other texts
 * must give no value.
 */
#include "idle/progress/offline_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace idle {
namespace {

TEST(OfflineTime, FormatsAndReadsBackTheFixedForm) {
  engine::LocalTime t;
  t.year = 2024;
  t.month = 2;
  t.day = 29;
  t.hour = 7;
  t.minute = 5;
  t.second = 9;
  EXPECT_EQ(FormatLocalTime(t), "2024-02-29T07:05:09");
  EXPECT_EQ(ParseLocalTime("2024-02-29T07:05:09"), LocalSeconds(t));
  EXPECT_EQ(ParseLocalTime("1970-01-01T00:00:00"), 0);
}

TEST(OfflineTime, RefusesOtherTexts) {
  for (const char* text : {"", "12/31/2025 10:00:00 PM", "2025-12-31 10:00:00", "2025-13-01T00:00:00",
                           "2025-02-29T00:00:00", "2025-01-01T24:00:00", "2025-01-01T00:00:0x",
                           "2025-01-01T00:00:00Z", "+025-01-01T00:00:00"}) {
    EXPECT_EQ(ParseLocalTime(text), std::nullopt) << text;
  }
}

// Integer division drops the seconds, so 61 gives 1 and -61 gives -1. Ten days are 14400 minutes,
// cut to 7200, but minus two days stay at -2880.
TEST(OfflineTime, MinutesTruncateTowardZeroAndCapOnlyAbove) {
  struct Case {
    std::int64_t seconds;
    int minutes;
  } cases[] = {{59, 0}, {61, 1}, {-59, 0}, {-61, -1}, {7200 * 60, 7200}, {10 * 86400, 7200},
               {-2 * 86400, -2880}};
  for (const Case& c : cases) {
    EXPECT_EQ(OfflineMinutesBetween(1000000, 1000000 + c.seconds), c.minutes) << c.seconds;
  }
}

}  // namespace
}  // namespace idle
