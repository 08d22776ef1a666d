#pragma once
// Fixture of the device tests: a temporary data folder, captured log lines,
// a clean dispatcher and application state, and a manual real-time clock
// that steps frames of 1/8 s (exact in binary, so due times compare exactly).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "device/ads/full_screen_cover.h"
#include "device/config/device_settings.h"
#include "device/core/device_scheduler.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

namespace device::testing {

class DeviceTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.125;

  void SetUp() override;
  void TearDown() override;

  // One frame: the scheduler is ticked with the next frame's time, then the
  // dispatcher runs. `ticked` is the scheduler of the test's own services,
  // or DeviceServices when `useRegistry_` is set.
  void Frame();
  // Installs a registry set from `config`, starts its clock at Now() and makes
  // Frame tick it.
  void InstallDevices(const DeviceConfig& config = {});
  // Frames until `seconds` more have passed.
  void Advance(double seconds);
  double Now() const { return frames_ * kFrame; }

  // Lines logged at `level` or above whose text contains `part`.
  int CountLog(engine::LogLevel level, const std::string& part) const;

  DeviceScheduler scheduler_;
  FullScreenCover cover_;
  bool useRegistry_ = false;
  std::filesystem::path dataDir_;
  std::vector<engine::LogLine> log_;
  // "paused" / "resumed" entries from the application's pause listener, and
  // whatever a test adds, in order.
  std::vector<std::string> trace_;

 private:
  long frames_ = 0;
  engine::Log::SinkId sink_ = 0;
  engine::Application::ListenerId pauseListener_ = 0;
};

}  // namespace device::testing
