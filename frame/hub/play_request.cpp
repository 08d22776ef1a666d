/*
 * Turns a scene name into a request that is later played as a tile tap. Find checks the name
 * against the mini-game list and the scene registry, and Poll then waits frame by frame until
 * HubTakesTaps holds before it hands the stored index and scene to the hub.
 */
#include "frame/hub/play_request.h"

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "frame/boot/init_game.h"
#include "frame/hub/frame_scenes.h"
#include "frame/hub/home_ui_controller.h"
#include "frame/hub/scene_navigator.h"

namespace frame {

std::optional<PlayRequest> PlayRequest::Find(const SO_MiniGameData& list,
                                             std::string_view sceneName, std::string& error) {
  const MiniGameData* found = nullptr;
  std::string names;
  // The first entry with the scene wins if several share it. The loop still runs to the end,
  // because the error text needs the full list of names.
  for (const MiniGameData& entry : list.miniGameList) {
    if (entry.sceneName == sceneName && !found) found = &entry;
    if (!names.empty()) names += ", ";
    names += entry.sceneName;
  }
  if (!found) {
    error = "no mini-game has the scene \"" + std::string(sceneName) +
            "\"; the mini-games' scenes: " + (names.empty() ? "(none)" : names);
    return std::nullopt;
  }
  if (found->isLocked) {
    error = "the mini-game \"" + found->name + "\" (scene " + found->sceneName +
            ") is locked: coming soon";
    return std::nullopt;
  }
  if (!engine::SceneRegistry::Find(found->sceneName)) {
    error = "the scene \"" + found->sceneName + "\" of the mini-game \"" + found->name +
            "\" is not built into this hub";
    return std::nullopt;
  }
  return PlayRequest(found->id, found->sceneName);
}

bool PlayRequest::HubTakesTaps(engine::Runtime& runtime) {
  if (!InitGame::LoadCompleted || engine::Application::IsPaused()) return false;
  if (runtime.sceneManager().activeScene().name() != FrameScenes::kHomeScene) return false;
  HomeUIController* hub = HomeUIController::Instance();
  if (!hub || !SceneNavigator::Instance()) return false;
  const UIHome* home = hub->uiHome.Get();
  if (!home || !home->tilesBuilt() || !home->gameObject().activeInHierarchy()) return false;
  const UILoading* loading = hub->uiLoading.Get();
  return !(loading && loading->showing());
}

bool PlayRequest::Poll(engine::Runtime& runtime) {
  // After the opening HubTakesTaps is no longer asked, so the answer stays true while the loading
  // screen shows.
  if (opened_ || !HubTakesTaps(runtime)) return opened_;
  opened_ = true;
  // Instance() needs no test here: HubTakesTaps has just found the hub.
  HomeUIController::Instance()->OpenMiniGame(index_, sceneName_);
  return true;
}

}  // namespace frame
