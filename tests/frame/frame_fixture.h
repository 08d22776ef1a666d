#pragma once
// Fixture of the frame tests: a runtime with empty preferences, a fresh set
// of device services and the save store's current mini-game back at its
// start value.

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
    SaveStore::CurrentMinigame = 0;
  }
  void TearDown() override {
    SaveStore::CurrentMinigame = 0;
    device::DeviceServices::Reset();
    RuntimeFixture::TearDown();
  }
};

}  // namespace frame::testing
