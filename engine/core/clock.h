#pragma once
// Injectable clocks. The main loop reads a monotonic Clock each frame; tests
// and tools use ManualClock to step frames exactly. Rules that depend on the
// date or the hour of day read the WallClock, which tests can also set.

#include <chrono>
#include <cstdint>

namespace engine {

// Monotonic seconds since an arbitrary origin.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double NowSeconds() const = 0;
};

class SteadyClock final : public Clock {
 public:
  SteadyClock();
  double NowSeconds() const override;

 private:
  std::chrono::steady_clock::time_point origin_;
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(double start = 0.0) : now_(start) {}
  double NowSeconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_;
};

// Local calendar time, as the device shows it.
struct LocalTime {
  int year = 1970;
  int month = 1;      // 1..12
  int day = 1;        // 1..31
  int hour = 0;       // 0..23
  int minute = 0;
  int second = 0;
  int dayOfWeek = 4;  // 0 = Sunday
  int dayOfYear = 1;  // 1..366
};

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~WallClock() = default;
  virtual TimePoint Now() const = 0;
  // Local time of Now(); ManualWallClock uses a fixed UTC offset.
  virtual LocalTime Local() const = 0;
  // Seconds since the Unix epoch.
  std::int64_t UnixSeconds() const;

  // The clock that game code reads (the system clock unless replaced).
  static const WallClock& Current();
  static void SetCurrent(const WallClock* clock);  // nullptr restores the system clock
};

class SystemWallClock final : public WallClock {
 public:
  TimePoint Now() const override { return std::chrono::system_clock::now(); }
  LocalTime Local() const override;
};

class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(TimePoint start = TimePoint{}, int utcOffsetMinutes = 0)
      : now_(start), offsetMinutes_(utcOffsetMinutes) {}
  TimePoint Now() const override { return now_; }
  LocalTime Local() const override;
  void Set(TimePoint t) { now_ = t; }
  void SetUnixSeconds(std::int64_t s) { now_ = TimePoint{std::chrono::seconds(s)}; }
  void Advance(std::chrono::system_clock::duration d) { now_ += d; }
  void AdvanceSeconds(double s);

 private:
  TimePoint now_;
  int offsetMinutes_;
};

// Converts seconds since the epoch (already shifted to local time) to a
// calendar date.
LocalTime CivilFromUnix(std::int64_t localSeconds);

}  // namespace engine
