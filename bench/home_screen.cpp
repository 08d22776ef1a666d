// One frame of the hub's home screen, booted headless in this process as the
// hub program boots it (device services ticked on the run's clock, the
// frame's scenes registered, the first scene loaded), then left idle:
//   BM_HomeScreenFrame/0  without --trace (no trace watcher)
//   BM_HomeScreenFrame/1  with the trace open (the watcher polled after each
//                         frame, its lines written to a discarded stream)
// Figure to reach on the development machine: BM_HomeScreenFrame/0 at most
// 5 us per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "device/config/device_settings.h"
#include "device/device_services.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "frame/hub/frame_scenes.h"
#include "frame/session/trace_watcher.h"
#include "frame/trace/session_trace.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Past the boot, its first popups and tweens: the home screen at rest.
constexpr int kSettleFrames = 60 * 20;

void BM_HomeScreenFrame(benchmark::State& state) {
  const bool trace = state.range(0) != 0;
  engine::Log::SetStderrEnabled(false);
  const std::filesystem::path profile =
      std::filesystem::temp_directory_path() / "bench_home_screen_profile";
  std::filesystem::remove_all(profile);
  std::filesystem::create_directories(profile);
  engine::Application::SetPersistentDataPath(profile.string());
  std::FILE* sink = trace ? std::fopen("/dev/null", "w") : nullptr;
  {
    engine::ManualClock clock;
    engine::RuntimeOptions options;
    options.clock = &clock;
    engine::Runtime runtime(options);
    device::DeviceServices::Install(device::DeviceConfig{});
    runtime.AddHook(engine::FramePhase::PreFrame,
                    [&clock] { device::DeviceServices::Tick(clock.NowSeconds()); });
    std::optional<frame::TraceWatcher> watcher;
    if (sink) {
      frame::SessionTrace::Open(sink);
      watcher.emplace(runtime);
    }
    frame::FrameScenes::Register();
    runtime.sceneManager().LoadScene(0);
    auto frame = [&] {
      clock.Advance(kFrameSeconds);
      runtime.Tick();
      if (watcher) watcher->Poll();
    };
    for (int i = 0; i < kSettleFrames; ++i) frame();
    if (runtime.activeScene().name() != frame::FrameScenes::kHomeScene) {
      state.SkipWithError("the hub did not reach its home screen");
    }
    for (auto _ : state) frame();
    state.SetLabel(trace ? "reported: with the trace open" : "target: <= 5 us");
    runtime.Shutdown();
    frame::SessionTrace::Open(nullptr);
  }
  device::DeviceServices::Reset();
  if (sink) std::fclose(sink);
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_HomeScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
