#pragma once
// Moves between the home scene and the mini-game scenes. It keeps the index
// of the current mini-game (-1 in the hub), which it also hands to the save
// store so that per-mini-game keys use it, and logs "start_game" the first
// time a mini-game index is loaded since launch, "replay_game" afterwards.
// It lives in the hub's persistent root with the hub UI, so it is still
// there when a mini-game scene has loaded; a second navigator removes its
// whole object.
//
// A scene that cannot be loaded leaves the player in the hub: the index goes
// back to -1, the home screen shows again, the loading screen is hidden and
// a toast tells the player.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "frame/minigames/current_minigame.h"

namespace frame {

class SceneNavigator
    : public engine::SingletonComponent<SceneNavigator, engine::DuplicatePolicy::DestroyObject,
                                        true> {
 public:
  static constexpr std::string_view kHomeSceneName = "Home";
  static constexpr std::string_view kLoadFailedText = "Could not open the game. Try again!";

  // The shared current index, so that code below the hub reads it too.
  static inline int& CurrentIndex = CurrentMiniGame::Index;

  // The home object, switched on when the navigator is created.
  engine::Ref<engine::GameObject> _home;

  static void ResetStatics() { CurrentIndex = -1; }

  void LoadMiniGame(std::string sceneName, int index);
  void ReturnHome();

  const std::vector<int>& gamePlayed() const { return gamePlayed_; }

 protected:
  void OnSingletonAwake() override;

 private:
  engine::Routine SceneRoutine(std::string sceneName, std::function<void()> done);
  void OnLoadFailed(std::string_view sceneName);

  std::vector<int> gamePlayed_;
  bool loadFailed_ = false;
};

}  // namespace frame
