// The game. With a display it opens a window and runs in real time until the
// window is closed, the game quits, the process is interrupted or --frames N
// frames have run; with --headless, or with no display, it runs the same
// frames without drawing. --screenshot FILE --at S steps the game exactly
// (1/60 s a frame) in an off-screen window, writes the frame at S seconds of
// game time as a PNG and stops; it needs no display. --scene NAME starts in a
// registered scene instead of the boot scene (the template's test course:
// --scene TemplateTestCourse).
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "device/device_services.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/window/game_view.h"
#include "template/course/test_course_scene.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) {
  g_interrupted = 1;
}

constexpr double kScreenshotStep = 1.0 / 60.0;

struct Options {
  long frames = -1;  // -1: until quit
  bool headless = false;
  std::string screenshot;  // empty: none
  double at = 0.0;         // game seconds of the screenshot
  std::string scene;       // empty: the boot scene
};

bool ParseNumber(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && end != text && *end == '\0' && std::isfinite(out) && out >= 0.0;
}

bool Parse(int argc, char** argv, Options& out) {
  bool atGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      out.frames = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || out.frames < 0) {
        engine::Log::Error("hub", "--frames needs a whole number, got {}", argv[i]);
        return false;
      }
    } else if (arg == "--screenshot" && i + 1 < argc) {
      out.screenshot = argv[++i];
    } else if (arg == "--at" && i + 1 < argc) {
      if (!ParseNumber(argv[++i], out.at)) {
        engine::Log::Error("hub", "--at needs seconds of game time, got {}", argv[i]);
        return false;
      }
      atGiven = true;
    } else if (arg == "--scene" && i + 1 < argc) {
      out.scene = argv[++i];
    } else if (arg == "--help") {
      std::printf(
          "usage: hub [--headless] [--frames N] [--scene NAME] [--screenshot FILE.png [--at SECONDS]]\n"
          "  opens a window when a display is there; --headless runs without one\n"
          "  --screenshot writes the frame at SECONDS of game time (default 0) and stops\n");
      std::exit(0);
    } else {
      engine::Log::Error("hub", "unknown argument {}", arg);
      return false;
    }
  }
  if (atGiven && out.screenshot.empty()) {
    engine::Log::Error("hub", "--at goes with --screenshot FILE");
    return false;
  }
  if (!out.screenshot.empty() && out.headless) {
    engine::Log::Error("hub", "--screenshot draws the game; it cannot be --headless");
    return false;
  }
  return true;
}

// Keeps a real-time loop at the target frame rate.
class FramePacer {
 public:
  void Wait() {
    int fps = engine::Application::TargetFrameRate();
    if (fps <= 0) return;
    next_ += std::chrono::microseconds(1000000 / fps);
    auto now = std::chrono::steady_clock::now();
    if (next_ < now) {
      next_ = now;  // fell behind: do not try to catch up
    } else {
      std::this_thread::sleep_until(next_);
    }
  }

 private:
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  const bool screenshotRun = !options.screenshot.empty();
  // A screenshot run steps game time exactly, whatever the machine's speed.
  engine::ManualClock steppedClock;
  engine::RuntimeOptions runtimeOptions;
  if (screenshotRun) runtimeOptions.clock = &steppedClock;
  engine::Runtime runtime(runtimeOptions);

  std::unique_ptr<engine::GameView> view;
  if (screenshotRun) {
    engine::WindowOptions window;
    window.offscreen = true;
    view = engine::GameView::Open(window);
    if (!view) {
      engine::Log::Error("hub", "cannot draw the screenshot: no OpenGL context");
      return 1;
    }
  } else if (!options.headless && engine::GlWindow::DisplayAvailable()) {
    view = engine::GameView::Open({});
    if (!view) engine::Log::Warning("hub", "no window could be opened; running headless");
  } else if (!options.headless) {
    engine::Log::Info("hub", "no display; running headless");
  }

  // The phone's services answer on real time, also while the game is paused.
  device::DeviceServices::InstallFromFile();
  runtime.AddHook(engine::FramePhase::PreFrame, [] {
    device::DeviceServices::Tick(engine::Time::realtimeSinceStartupAsDouble());
  });
  engine::Application::SetTargetFrameRate(60);
  tmpl::RegisterTestCourseScene();
  if (!options.scene.empty()) {
    if (!runtime.sceneManager().LoadScene(options.scene)) return 2;
  } else if (!engine::SceneRegistry::Find(0)) {
    engine::Log::Warning("hub", "no boot scene is registered; running an empty scene");
  } else {
    runtime.sceneManager().LoadScene(0);
  }

  // A game that stops its clock must not hold a screenshot run forever.
  const long screenshotFrameLimit =
      static_cast<long>(std::ceil(options.at / kScreenshotStep)) * 10 + 600;
  int exitCode = 0;
  bool shot = false;
  FramePacer pacer;
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (g_interrupted || engine::Application::QuitRequested()) break;
    if (screenshotRun && frame >= screenshotFrameLimit) break;
    if (view) view->PumpEvents(runtime);
    if (screenshotRun) steppedClock.Advance(kScreenshotStep);
    runtime.Tick();
    if (view) {
      view->Draw(runtime);
      if (screenshotRun && engine::Time::timeAsDouble() + 1e-9 >= options.at) {
        shot = true;
        if (!view->SaveScreenshot(options.screenshot)) exitCode = 1;
        break;
      }
      view->Present();
    }
    if (!screenshotRun) pacer.Wait();
  }
  if (screenshotRun && !shot) {
    engine::Log::Error("hub", "the game stopped at {:.2f} s, before the screenshot at {:.2f} s",
                       engine::Time::timeAsDouble(), options.at);
    exitCode = 1;
  }
  runtime.Shutdown();
  view.reset();
  engine::Log::Info("hub", "stopped after {} frames", engine::Time::frameCount());
  return exitCode;
}
