/*
 * Puts a recording ads facade in place of the real one and keeps the device services ticking, so
 * that boot tests can read back what the game asked for. The facade is installed after the base
 * set-up and taken out before the base tear-down. The tick hook belongs to a runtime, so a
 * relaunch has to add it again.
 */
#include "tests/frame/boot_fixture.h"

#include <algorithm>
#include <variant>

#include "device/analytics/local_analytics_service.h"
#include "engine/core/runtime.h"
#include "engine/data/data_assets.h"

namespace frame::testing {

int RecordingAds::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void BootFixture::SetUp() {
  FrameFixture::SetUp();
  AdsFacade::Install(&ads_);
  HookDevices();
}

void BootFixture::TearDown() {
  AdsFacade::Install(nullptr);
  FrameFixture::TearDown();
  engine::DataAssets::ClearCache();
}

void BootFixture::HookDevices() {
  // The manual clock runs on across relaunches, as the phone's clock does.
  runtime().AddHook(engine::FramePhase::PreFrame,
                    [this] { device::DeviceServices::Tick(clock_.NowSeconds()); });
}

void BootFixture::Relaunch() {
  RestartRuntime();
  // Without this the device services would stand still in the new runtime.
  HookDevices();
}

std::vector<std::string> BootFixture::AnalyticsEvents() const {
  std::vector<std::string> out;
  for (const auto& e : device::DeviceServices::LocalAnalytics()->Events()) {
    std::string line = e.name;
    if (e.parameters) {
      line += "{";
      for (std::size_t i = 0; i < e.parameters->size(); ++i) {
        const auto& p = (*e.parameters)[i];
        // The comma goes before every parameter but the first, giving "name{a=1,b=2}".
        line += (i ? "," : "") + p.name + "=";
        std::visit(
            [&](const auto& v) {
              // std::to_string has no overload for strings, so they are appended directly.
              if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                line += v;
              } else {
                line += std::to_string(v);
              }
            },
            p.value);
      }
      line += "}";
    }
    out.push_back(line);
  }
  return out;
}

}  // namespace frame::testing
