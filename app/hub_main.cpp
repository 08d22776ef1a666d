// The game. With a display it opens a window and runs in real time; with
// --headless, or with no display, it runs the same frames without drawing.
// Frames are 1/60 s of the run's own clock: without a window and with a
// length (--seconds, --frames) they run as fast as the machine allows
// (--realtime paces them), otherwise in real time, until the length is
// reached, the window closes, the game quits or the process is
// interrupted. --screenshot FILE --at S steps the game in an off-screen
// window, writes the frame at S seconds of game time as a PNG and stops.
// --scene NAME starts in a registered scene instead of the boot scene (the
// template's test course: --scene TemplateTestCourse); --play NAME boots as
// usual and then opens the mini-game of that scene through the home screen.
// See --help.
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/game_registration.h"
#include "app/hub_options.h"
#include "device/config/device_config_loader.h"
#include "device/device_services.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/data/data_assets.h"
#include "engine/ui/ui_dump.h"
#include "engine/window/game_view.h"
#include "engine/window/sdl_audio_output.h"
#include "frame/hub/frame_scenes.h"
#include "frame/hub/play_request.h"
#include "frame/minigames/minigame_data.h"
#include "frame/session/session_script.h"
#include "frame/trace/session_trace.h"
#include "frame/session/trace_watcher.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) { g_interrupted = 1; }

constexpr double kFrameSeconds = kHubFrameSeconds;

// Keeps a real-time loop at one frame per kFrameSeconds; a loop that fell
// behind does not try to catch up.
class FramePacer {
 public:
  void Wait() {
    next_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameSeconds));
    const auto now = std::chrono::steady_clock::now();
    if (next_ < now) {
      next_ = now;
    } else {
      std::this_thread::sleep_until(next_);
    }
  }

 private:
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

std::unique_ptr<engine::GameView> OpenView(const HubOptions& options) {
  if (!options.screenshot.empty()) {
    engine::WindowOptions window;
    window.offscreen = true;
    return engine::GameView::Open(window);
  }
  if (options.headless) return nullptr;
  if (!engine::GlWindow::DisplayAvailable()) {
    engine::Log::Info("hub", "no display; running headless");
    return nullptr;
  }
  std::unique_ptr<engine::GameView> view = engine::GameView::Open({});
  if (!view) engine::Log::Warning("hub", "no window could be opened; running headless");
  return view;
}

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

  // Every run steps its own clock by whole frames, so runs repeat exactly.
  engine::ManualClock clock;
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.clock = &clock;
  engine::Runtime runtime(runtimeOptions);

  const bool screenshotRun = !options.screenshot.empty();
  std::unique_ptr<engine::GameView> view = OpenView(options);
  if (screenshotRun && !view) {
    engine::Log::Error("hub", "cannot draw the screenshot: no OpenGL context");
    return 1;
  }
  // Sound plays in a window that runs in real time, not in stepped screenshot runs.
  std::unique_ptr<engine::SdlAudioOutput> sound;
  if (view && !screenshotRun) sound = engine::SdlAudioOutput::Open(runtime);

  // The phone's services answer on the run's clock, also while the game is paused.
  device::DeviceConfig config = device::LoadDeviceConfig(
      options.device.empty() ? device::DefaultDeviceConfigPath()
                             : std::filesystem::path(options.device));
  if (options.seed) config.randomSeed = *options.seed;
  device::DeviceServices::Install(config);
  runtime.AddHook(engine::FramePhase::PreFrame,
                  [&clock] { device::DeviceServices::Tick(clock.NowSeconds()); });

  // Only a traced run watches the game for its trace lines.
  std::optional<frame::TraceWatcher> watcher;
  if (options.trace) {
    frame::SessionTrace::Open(stdout);
    watcher.emplace(runtime);
  }
  frame::FrameScenes::Register();
  RegisterLinkedGames();
  std::optional<frame::PlayRequest> play;
  if (!options.play.empty()) {
    const frame::SO_MiniGameData* list = frame::SO_MiniGameData::LoadDefault();
    std::string error = "the mini-game list cannot be read";
    if (list) play = frame::PlayRequest::Find(*list, options.play, error);
    if (!play) {
      std::fprintf(stderr, "hub: --play %s: %s\n", options.play.c_str(), error.c_str());
      return 2;
    }
  }
  if (!options.scene.empty()) {
    if (!runtime.sceneManager().LoadScene(options.scene)) return 2;
  } else {
    runtime.sceneManager().LoadScene(0);
  }
  if (watcher) watcher->Poll();

  std::optional<long> limit = options.frames;
  if (options.seconds) limit = static_cast<long>(std::llround(*options.seconds / kFrameSeconds));
  // A game that stops its clock must not hold a screenshot run forever.
  if (screenshotRun) {
    limit = static_cast<long>(std::ceil(options.at / kFrameSeconds)) * 10 + 600;
  }
  const bool paced = !screenshotRun && (options.realtime || view || !limit);
  int exitCode = 0;
  bool shot = false;
  FramePacer pacer;
  for (long frame = 0; !limit || frame < *limit; ++frame) {
    if (g_interrupted || engine::Application::QuitRequested()) break;
    if (view) view->PumpEvents(runtime);
    clock.Advance(kFrameSeconds);
    if (script) script->RunDue(clock.NowSeconds());
    runtime.Tick();
    if (watcher) watcher->Poll();
    if (play) play->Poll(runtime);
    if (view) {
      view->Draw(runtime);
      if (screenshotRun && engine::Time::timeAsDouble() + 1e-9 >= options.at) {
        shot = true;
        if (!view->SaveScreenshot(options.screenshot)) exitCode = 1;
        break;
      }
      view->Present();
    }
    if (paced) pacer.Wait();
  }
  if (screenshotRun && !shot) {
    engine::Log::Error("hub", "the game stopped at {:.2f} s, before the screenshot at {:.2f} s",
                       engine::Time::timeAsDouble(), options.at);
    exitCode = 1;
  }
  if (options.dumpUi) std::fputs(engine::UiDump::VisibleTree().c_str(), stdout);
  sound.reset();
  runtime.Shutdown();
  if (watcher) watcher->Poll();
  frame::SessionTrace::Open(nullptr);
  view.reset();
  engine::Log::Info("hub", "stopped after {} frames", engine::Time::frameCount());
  // A trace or UI dump that did not reach its file is a failed run.
  if ((options.trace || options.dumpUi) && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
    std::fprintf(stderr, "hub: cannot write the standard output (trace or UI dump) in full\n");
    exitCode = 1;
  }
  return exitCode;
}
