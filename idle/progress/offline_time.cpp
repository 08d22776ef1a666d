/*
 * Converts local calendar time to a fixed text and to a count of seconds, so that two moments can
 * be subtracted. Parsing checks the shape, then the digits, then the ranges, and each stage relies
 * on the one before.
 */
#include "idle/progress/offline_time.h"

#include <charconv>
#include <fmt/format.h>

namespace idle {
namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day at the end: 2026-01-01 becomes year 2025
  // with month index 10.
  y -= m <= 2 ? 1 : 0;
  // Rounds down for negative years too, where plain division would round toward zero.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = m > 2 ? m - 3 : m + 9;
  const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days; subtracting 719468 makes 1970-01-01 day 0. For 2026-01-01 this
  // is 5 * 146097 + 9437 - 719468 = 20454.
  return era * 146097 + doe - 719468;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Needs m in 1 to 12, or the index leaves the table.
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The digits of text[at, at + n) as a number; false when any is not a digit.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t n, int& out) {
  // from_chars alone would accept a minus sign or stop early at a letter, so each character is
  // checked first. The caller guarantees the length.
  for (std::size_t i = at; i < at + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return std::from_chars(text.data() + at, text.data() + at + n, out).ec == std::errc{};
}

}  // namespace

std::string FormatLocalTime(const engine::LocalTime& t) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                     t.minute, t.second);
}

std::int64_t LocalSeconds(const engine::LocalTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::optional<std::int64_t> ParseLocalTime(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  engine::LocalTime t;
  if (!ReadDigits(text, 0, 4, t.year) || !ReadDigits(text, 5, 2, t.month) ||
      !ReadDigits(text, 8, 2, t.day) || !ReadDigits(text, 11, 2, t.hour) ||
      !ReadDigits(text, 14, 2, t.minute) || !ReadDigits(text, 17, 2, t.second)) {
    return std::nullopt;
  }
  // The month is tested before DaysInMonth uses it. Hours, minutes and seconds need no lower
  // bound, as digits alone give no negative number.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return LocalSeconds(t);
}

int OfflineMinutesBetween(std::int64_t savedSeconds, std::int64_t nowSeconds) {
  // 90 seconds count as 1 minute and -90 as -1.
  const std::int64_t minutes = (nowSeconds - savedSeconds) / 60;  // toward zero
  if (minutes > kMaxOfflineMinutes) return kMaxOfflineMinutes;
  // Far in the future still fits an int and reads as many days back.
  if (minutes < -1000000000) return -1000000000;
  return static_cast<int>(minutes);
}

}  // namespace idle
