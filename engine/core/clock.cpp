/*
 * Measures elapsed seconds on a monotonic clock and turns wall time into calendar fields. The
 * system clock asks the platform for the local time, while the manual one adds its fixed offset
 * and does the calendar arithmetic here. A global pointer selects the wall clock that Current
 * returns.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace engine {

SteadyClock::SteadyClock() : origin_(std::chrono::steady_clock::now()) {}

double SteadyClock::NowSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

std::int64_t WallClock::UnixSeconds() const {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

namespace {
const SystemWallClock kSystemWallClock;
// Not owned: a clock set here must outlive its use, so restore nullptr before destroying it.
const WallClock* g_wallClock = nullptr;
}  // namespace

const WallClock& WallClock::Current() { return g_wallClock ? *g_wallClock : kSystemWallClock; }
void WallClock::SetCurrent(const WallClock* clock) { g_wallClock = clock; }

LocalTime SystemWallClock::Local() const {
  std::time_t t = std::chrono::system_clock::to_time_t(Now());
  std::tm tm{};
  localtime_r(&t, &tm);
  LocalTime lt;
  lt.year = tm.tm_year + 1900;
  lt.month = tm.tm_mon + 1;
  lt.day = tm.tm_mday;
  lt.hour = tm.tm_hour;
  lt.minute = tm.tm_min;
  lt.second = tm.tm_sec;
  lt.dayOfWeek = tm.tm_wday;
  lt.dayOfYear = tm.tm_yday + 1;
  return lt;
}

LocalTime ManualWallClock::Local() const {
  return CivilFromUnix(UnixSeconds() + static_cast<std::int64_t>(offsetMinutes_) * 60);
}

void ManualWallClock::AdvanceSeconds(double s) {
  now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(s));
}

LocalTime CivilFromUnix(std::int64_t localSeconds) {
  std::int64_t days = localSeconds / 86400;
  std::int64_t rem = localSeconds % 86400;
  // Division rounds toward zero, so times before 1970 need a step back: -1 gives day -1 and 86399
  // seconds, which is 23:59:59.
  if (rem < 0) {
    rem += 86400;
    days -= 1;
  }
  LocalTime lt;
  lt.hour = static_cast<int>(rem / 3600);
  lt.minute = static_cast<int>((rem % 3600) / 60);
  lt.second = static_cast<int>(rem % 60);
  lt.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  // Days to civil date (proleptic Gregorian).
  std::int64_t z = days + 719468;
  // An era is 400 years, or 146097 days. The shift rounds down for negative z, so -1 falls in era
  // -1, not 0.
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t y = yoe + era * 400;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Years start in March here, which puts the leap day last. Day 0 gives doy 306, mp 10 and d 1,
  // so m is 1 and the year moves from 1969 to 1970 below.
  std::int64_t mp = (5 * doy + 2) / 153;
  std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) y += 1;
  lt.year = static_cast<int>(y);
  lt.month = static_cast<int>(m);
  lt.day = static_cast<int>(d);
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  static const int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  lt.dayOfYear = kCumulative[m - 1] + static_cast<int>(d) + ((leap && m > 2) ? 1 : 0);
  return lt;
}

}  // namespace engine
