#pragma once
// A mini-game opened by its scene name as a tap on its home tile opens it
// (hub --play): the run boots as usual, and once the hub takes taps the
// request goes through HomeUIController::OpenMiniGame, loading screen,
// navigator, analytics and advertisement rules included. Hidden entries of
// the list, which have no tile, are opened the same way.

#include <optional>
#include <string>
#include <string_view>

#include "frame/minigames/minigame_data.h"

namespace engine {
class Runtime;
}

namespace frame {

class PlayRequest {
 public:
  // The request for the entry of list whose scene is sceneName; nullopt and
  // the reason in error when no entry has that scene (the reason lists the
  // mini-games' scenes), when the entry is locked, or when no scene of that
  // name is registered.
  static std::optional<PlayRequest> Find(const SO_MiniGameData& list, std::string_view sceneName,
                                         std::string& error);

  // True once a player could tap a tile: the boot's loading screen is done,
  // the home scene is active with its tiles made, no loading screen shows
  // and no full-screen advertisement pauses the app.
  static bool HubTakesTaps(engine::Runtime& runtime);

  // Call after every frame: opens the game on the first frame the hub takes
  // taps, once. True once it has been opened.
  bool Poll(engine::Runtime& runtime);

  int index() const { return index_; }
  const std::string& sceneName() const { return sceneName_; }

 private:
  PlayRequest(int index, std::string sceneName)
      : index_(index), sceneName_(std::move(sceneName)) {}

  int index_ = -1;
  std::string sceneName_;
  bool opened_ = false;
};

}  // namespace frame
