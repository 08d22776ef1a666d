#pragma once
// Fixture of the frame tests: a runtime with empty preferences and a fresh
// set of device services.

#include "device/device_services.h"
#include "engine/prefs/prefs.h"
#include "frame/save/save_store.h"
#include "tests/support/runtime_fixture.h"

namespace frame::testing {

class FrameFixture : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    engine::Prefs::DeleteAll();
    device::DeviceServices::Reset();
  }
  void TearDown() override {
    device::DeviceServices::Reset();
    RuntimeFixture::TearDown();
  }
};

}  // namespace frame::testing
