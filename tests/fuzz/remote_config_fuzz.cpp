// Remote configuration: any bytes as the server's file are fetched,
// activated and applied to the save store by both apply paths of the boot
// object, and every activated value is read as each supported type.
#include <filesystem>
#include <memory>
#include <string>

#include "device/device_services.h"
#include "device/remote_config/local_remote_config.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/runtime.h"
#include "engine/prefs/prefs.h"
#include "frame/boot/init_game.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A runtime with preferences in memory, the device services, and a boot
// object whose frames never run (only its apply calls are used).
struct Boot {
  Boot() {
    hub_fuzz::QuietLogs();
    engine::Application::SetPersistentDataPath((hub_fuzz::ScratchDir() / "user").string());
    engine::RuntimeOptions options;
    options.preferencesPath = ":memory:";
    runtime = std::make_unique<engine::Runtime>(options);
    device::DeviceServices::Install(device::DeviceConfig{});
    boot = &runtime->CreateGameObject("Boot").AddComponent<frame::InitGame>();
    settings.serverFile = serverFile.string();
    settings.fetchSeconds = 0;
    settings.activateSeconds = 0;
  }

  // A fresh service reading the server file, and empty preferences, so that
  // nothing of an earlier input is applied again.
  device::RemoteConfigService& FreshService() {
    engine::Prefs::DeleteAll();
    auto service =
        std::make_unique<device::LocalRemoteConfig>(device::DeviceServices::Scheduler(), settings,
                                                    nullptr);
    device::RemoteConfigService& out = *service;
    device::DeviceServices::Replace(std::unique_ptr<device::RemoteConfigService>(std::move(service)));
    return out;
  }

  // Lets the device services deliver what is due.
  void Deliver() {
    now += 1.0;
    device::DeviceServices::Tick(now);
    engine::MainThreadDispatcher::RunPending();
  }

  device::RemoteConfigSettings settings;
  std::filesystem::path serverFile = hub_fuzz::ScratchDir() / "remote_config.json";
  std::unique_ptr<engine::Runtime> runtime;
  frame::InitGame* boot = nullptr;
  double now = 0;
};

template <typename T>
void ReadAs(const device::RemoteConfigService& service, const std::string& key) {
  T value{};
  frame::InitGame::TryGetRemoteValue(service, key, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Boot boot;
  hub_fuzz::WriteFile(boot.serverFile, data, size);
  device::RemoteConfigService& service = boot.FreshService();
  service.Fetch(0.0, nullptr);
  boot.Deliver();
  service.Activate(nullptr);
  boot.Deliver();
  boot.boot->ApplyRemoteConfigTyped();
  boot.boot->ApplyRemoteConfigPlain();
  for (const auto& [key, value] : service.AllValues()) {
    value.AsBool();
    value.AsInt();
    value.AsDouble();
    ReadAs<bool>(service, key);
    ReadAs<int>(service, key);
    ReadAs<long>(service, key);
    ReadAs<float>(service, key);
    ReadAs<double>(service, key);
    ReadAs<std::string>(service, key);
  }
  return 0;
}
