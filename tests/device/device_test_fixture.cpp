/*
 * Gives each test a fresh folder, captured logs and a hand-stepped clock, and undoes all of it
 * afterwards. Advance turns seconds into calls of Frame, which ticks either the test's scheduler
 * or the registry.
 */
#include "tests/device/device_test_fixture.h"

#include <unistd.h>

#include "device/device_services.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/run_statics.h"

namespace device::testing {

void DeviceTest::SetUp() {
  // The device services run without a runtime here, so the test starts the
  // run itself.
  engine::RunStatics::ResetAll();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    // Parameterized names contain slashes, as in "Fields/BadFieldTest", which would otherwise
    // create nested folders.
    if (c == '/') c = '_';
  }
  dataDir_ = std::filesystem::temp_directory_path() /
             ("device_tests_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(dataDir_);
  std::filesystem::create_directories(dataDir_);
  engine::Application::SetPersistentDataPath(dataDir_.string());
  engine::Log::SetStderrEnabled(false);
  sink_ = engine::Log::AddSink([this](const engine::LogLine& line) { log_.push_back(line); });
  pauseListener_ = engine::Application::AddPauseListener(
      [this](bool paused) { trace_.push_back(paused ? "paused" : "resumed"); });
  DeviceServices::Reset();
  scheduler_.Tick(0);  // the clock of the test's own services starts at 0
}

void DeviceTest::InstallDevices(const DeviceConfig& config) {
  DeviceServices::Install(config);
  // Starts the registry's clock at the current time, so earlier frames do not count as elapsed.
  DeviceServices::Tick(Now());
  useRegistry_ = true;
}

void DeviceTest::TearDown() {
  DeviceServices::Reset();
  // This listener and the log sink capture `this`, so both must go before the fixture does.
  engine::Application::RemovePauseListener(pauseListener_);
  engine::RunStatics::ResetAll();  // no work or pause left for the next test
  engine::Log::RemoveSink(sink_);
  engine::Log::SetStderrEnabled(true);
  engine::Application::SetPersistentDataPath("");
  std::error_code ec;
  // With an error code, a failed cleanup does not throw.
  std::filesystem::remove_all(dataDir_, ec);
}

void DeviceTest::Frame() {
  ++frames_;
  if (useRegistry_) {
    DeviceServices::Tick(Now());
  } else {
    scheduler_.Tick(Now());
  }
  engine::MainThreadDispatcher::RunPending();
}

void DeviceTest::Advance(double seconds) {
  // Rounds to the nearest frame: 0.3 s is 2.4 frames and steps 2.
  long until = frames_ + static_cast<long>(seconds / kFrame + 0.5);
  while (frames_ < until) Frame();
}

int DeviceTest::CountLog(engine::LogLevel level, const std::string& part) const {
  int n = 0;
  for (const auto& line : log_) {
    // An empty `part` is found in every message, which counts by level alone.
    if (line.level >= level && line.message.find(part) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace device::testing
