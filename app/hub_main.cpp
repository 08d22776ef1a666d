// The game. Runs headless from the boot scene: frames of 1/60 s are
// stepped on the run's own clock, as fast as possible when a length is
// given (--seconds, --frames) and in real time otherwise (or with
// --realtime), until the length is reached, the game quits or the process
// is interrupted. See --help.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/hub_options.h"
#include "device/config/device_config_loader.h"
#include "device/device_services.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/data/data_assets.h"
#include "engine/ui/ui_dump.h"
#include "frame/hub/frame_scenes.h"
#include "frame/session/session_script.h"
#include "frame/session/session_trace.h"
#include "frame/session/trace_watcher.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) {
  g_interrupted = 1;
}

constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

int main(int argc, char** argv) {
  HubOptions options;
  if (std::optional<std::string> error = ParseHubOptions(argc, argv, options)) {
    std::fprintf(stderr, "hub: %s\n(hub --help lists the options)\n", error->c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(HubUsage(), stdout);
    return 0;
  }
  std::optional<frame::SessionScript> script;
  if (!options.script.empty()) {
    std::string error;
    script = frame::SessionScript::Load(options.script, error);
    if (!script) {
      std::fprintf(stderr, "hub: %s\n", error.c_str());
      return 2;
    }
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  if (!options.profile.empty()) engine::Application::SetPersistentDataPath(options.profile);
  if (!options.data.empty()) engine::DataAssets::SetRoot(options.data);
  if (options.seed) engine::Random::InitState(*options.seed);

  engine::ManualClock clock;
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.clock = &clock;
  engine::Runtime runtime(runtimeOptions);

  // The phone's services answer on the run's clock, also while the game is paused.
  device::DeviceConfig config =
      device::LoadDeviceConfig(options.device.empty() ? device::DefaultDeviceConfigPath()
                                                      : std::filesystem::path(options.device));
  if (options.seed) config.randomSeed = *options.seed;
  device::DeviceServices::Install(config);
  runtime.AddHook(engine::FramePhase::PreFrame,
                  [&clock] { device::DeviceServices::Tick(clock.NowSeconds()); });

  if (options.trace) frame::SessionTrace::Open(stdout);
  frame::TraceWatcher watcher(runtime);
  frame::FrameScenes::Register();
  runtime.sceneManager().LoadScene(0);
  watcher.Poll();

  std::optional<long> limit = options.frames;
  if (options.seconds) limit = static_cast<long>(std::llround(*options.seconds / kFrameSeconds));
  const bool paced = options.realtime || !limit;
  const auto start = std::chrono::steady_clock::now();
  for (long frame = 0; !limit || frame < *limit; ++frame) {
    if (g_interrupted || engine::Application::QuitRequested()) break;
    clock.Advance(kFrameSeconds);
    if (script) script->RunDue(clock.NowSeconds());
    runtime.Tick();
    watcher.Poll();
    if (paced) {
      std::this_thread::sleep_until(
          start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>((frame + 1) * kFrameSeconds)));
    }
  }
  if (options.dumpUi) std::fputs(engine::UiDump::VisibleTree().c_str(), stdout);
  runtime.Shutdown();
  watcher.Poll();
  frame::SessionTrace::Open(nullptr);
  engine::Log::Info("hub", "stopped after {} frames", engine::Time::frameCount());
  return 0;
}
