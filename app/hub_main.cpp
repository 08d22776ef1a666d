// The game. Runs headless: the boot scene is loaded and frames are stepped
// in real time at the target frame rate until the game quits, the process
// is interrupted, or --frames N frames have run. --scene NAME starts in a
// registered scene instead of the boot scene (the template's test course:
// --scene TemplateTestCourse).
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "device/device_services.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "template/course/test_course_scene.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) { g_interrupted = 1; }

struct Options {
  long frames = -1;  // -1: until quit
  bool headless = true;
  std::string scene;  // empty: the boot scene
};

bool Parse(int argc, char** argv, Options& out) {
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
    } else if (arg == "--scene" && i + 1 < argc) {
      out.scene = argv[++i];
    } else if (arg == "--help") {
      std::printf("usage: hub [--headless] [--frames N] [--scene NAME]\n");
      std::exit(0);
    } else {
      engine::Log::Error("hub", "unknown argument {}", arg);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  engine::Runtime runtime;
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

  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (g_interrupted || engine::Application::QuitRequested()) break;
    runtime.Tick();
    int fps = engine::Application::TargetFrameRate();
    if (fps > 0) std::this_thread::sleep_for(std::chrono::microseconds(1000000 / fps));
  }
  runtime.Shutdown();
  engine::Log::Info("hub", "stopped after {} frames", engine::Time::frameCount());
  return 0;
}
