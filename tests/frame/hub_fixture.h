#pragma once
// Fixture of the hub tests: the frame's scenes registered, a settings
// profile kept across loads with a mini-game list of the test's choosing,
// the boot done (LoadCompleted), the analytics service ready, and the hub
// reached by loading the home scene.

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/ui/ui_driver.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/boot/init_game.h"
#include "frame/hub/frame_scenes.h"
#include "frame/hub/home_ui_controller.h"
#include "frame/hub/scene_navigator.h"
#include "frame/minigames/minigame_data.h"
#include "frame/settings/game_settings.h"
#include "tests/frame/boot_fixture.h"

namespace frame::testing {

// An entry of a test list; its id is set by MakeList.
inline MiniGameData Game(std::string name, std::string scene, bool locked = false) {
  MiniGameData e;
  e.name = name;
  e.sceneName = std::move(scene);
  e.gameLogName = "log_" + name;
  e.isLocked = locked;
  return e;
}

inline SO_MiniGameData MakeList(std::vector<MiniGameData> entries) {
  SO_MiniGameData list;
  list.miniGameList = std::move(entries);
  for (std::size_t i = 0; i < list.miniGameList.size(); ++i) {
    list.miniGameList[i].id = static_cast<int>(i);
  }
  return list;
}

class HubFixture : public BootFixture {
 protected:
  void SetUp() override {
    BootFixture::SetUp();
    engine::Screen::SetSize(720, 1280);
    FrameScenes::Register();
    AnalyticsLogger::SetServiceInitialized(true);
  }
  void TearDown() override {
    BootFixture::TearDown();
    engine::Screen::ResetToDefault();
  }

  // The profile (kept across loads) with list_, then the home scene.
  void EnterHub() {
    engine::GameObject& profile = Create("Profile");
    profile.AddComponentWith<GameSettings>([this](GameSettings& s) { s.m_minigames = &list_; });
    profile.DontDestroyOnLoad();
    InitGame::LoadCompleted = true;
    runtime().sceneManager().LoadScene(std::string(FrameScenes::kHomeScene));
    Step();
  }
  HomeUIController& hub() { return *HomeUIController::Instance(); }
  bool LoadingShows() { return hub().uiLoading->bgPlay->gameObject().activeSelf(); }
  bool HomeShows() { return hub().uiHome->gameObject().activeSelf(); }
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    UINotify* toasts = hub().uiNotify.Get();
    for (std::size_t i = 0; i < toasts->notifies.size(); ++i) {
      if (toasts->notifies[i]->activeSelf()) out.push_back(toasts->txtNotifies[i]->text());
    }
    return out;
  }
  static std::string TilePath(int i) {
    return std::string(FrameScenes::kTilesPath) + "/Tile" + std::to_string(i);
  }

  SO_MiniGameData list_;
};

}  // namespace frame::testing
