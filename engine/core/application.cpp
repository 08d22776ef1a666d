/*
 * Keeps one process-wide AppState behind static methods. Setters write to it and callers read it
 * back when they need it; only a pause change is pushed out, to the registered listeners. A reset
 * hook returns the fields of a run to their defaults and leaves the rest.
 */
#include "engine/core/application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_statics.h"

namespace engine {
namespace {

struct AppState {
  bool paused = false;
  bool quitRequested = false;
  std::string version = "1.0.0";
  int targetFrameRate = -1;
  std::string dataPathOverride;
  std::vector<std::pair<Application::ListenerId, Application::PauseListener>> listeners;
  Application::ListenerId nextId = 1;
};

// Built on the first call, so code that runs during static initialization can already use it.
AppState& State() {
  static AppState state;
  return state;
}

// Pause, quit and the frame rate belong to a run; the data folder, the
// version and the pause listeners (each removed by its owner) are kept.
const RunStaticsReset kRunReset{"Application", [] {
  AppState& s = State();
  // Written directly rather than through SetPaused, so a reset calls no listener.
  s.paused = false;
  s.quitRequested = false;
  s.targetFrameRate = -1;
}};

// The first variable that is set and not empty wins. HUB_DATA_DIR is used as it stands, the others
// get a subfolder: XDG_DATA_HOME=/data gives /data/minigame-hub.
std::string DefaultDataPath() {
  if (const char* dir = std::getenv("HUB_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/minigame-hub";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.local/share/minigame-hub";
  }
  return "./minigame-hub-data";
}

}  // namespace

void Application::SetPaused(bool paused) {
  AppState& s = State();
  if (s.paused == paused) return;
  // Stored before the calls, so a listener that asks IsPaused sees the new value.
  s.paused = paused;
  auto listeners = s.listeners;  // a listener may add or remove listeners
  for (auto& [id, listener] : listeners) listener(paused);
}

bool Application::IsPaused() { return State().paused; }

Application::ListenerId Application::AddPauseListener(PauseListener listener) {
  AppState& s = State();
  // Ids count up and are not reset with the run, so an old id does not match a later listener.
  ListenerId id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Application::RemovePauseListener(ListenerId id) {
  std::erase_if(State().listeners, [id](const auto& e) { return e.first == id; });
}

void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
void Application::ResetQuit() { State().quitRequested = false; }

const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

std::string Application::PersistentDataPath() {
  AppState& s = State();
  std::string path = s.dataPathOverride.empty() ? DefaultDataPath() : s.dataPathOverride;
  std::error_code ec;
  // The error_code overload reports failure instead of throwing, and an existing folder is no
  // error. The path is returned even when creation failed.
  std::filesystem::create_directories(path, ec);
  if (ec) Log::Error("Application", "cannot create data folder {}: {}", path, ec.message());
  return path;
}

void Application::SetPersistentDataPath(std::string path) {
  State().dataPathOverride = std::move(path);
}

}  // namespace engine
