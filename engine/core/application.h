#pragma once
// Process-wide application state: pause and focus as the phone reports them,
// quit, the app version, the target frame rate and the user's data folder.
// The runtime listens to pause changes and forwards them to components
// (OnApplicationPause / OnApplicationFocus) and commits preferences.

#include <functional>
#include <string>

namespace engine {

class Application {
 public:
  using PauseListener = std::function<void(bool paused)>;
  using ListenerId = int;

  // A full-screen activity (an advertisement, a system dialog) covering the
  // app pauses it; closing it resumes. Listeners run synchronously, in the
  // order added. Setting the state it already has does nothing.
  static void SetPaused(bool paused);
  static bool IsPaused();
  static ListenerId AddPauseListener(PauseListener listener);
  static void RemovePauseListener(ListenerId id);

  // Asks the main loop to stop after the current frame.
  static void Quit();
  static bool QuitRequested();
  static void ResetQuit();

  static const std::string& Version();
  static void SetVersion(std::string version);

  // 0 or less: unlimited.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Folder for saved data: $HUB_DATA_DIR, else $XDG_DATA_HOME/minigame-hub,
  // else ~/.local/share/minigame-hub. SetPersistentDataPath overrides it
  // (tests point it at a temporary folder). The folder is created on demand.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(std::string path);
};

}  // namespace engine
