/*
 * Loads scenes behind the loading screen and keeps the current mini-game index in step with them.
 * LoadMiniGame and ReturnHome both set the index and start SceneRoutine, which holds the new scene
 * back, activates it and then hides the loading screen. Failures end in OnLoadFailed, which
 * restores the hub and reports back to LoadMiniGame through loadFailed_.
 */
#include "frame/hub/scene_navigator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/core/runtime.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/hub/home_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/rate/rate_manager.h"
#include "frame/save/save_store.h"

namespace frame {

namespace {
const engine::RunStaticsReset kRunReset{"SceneNavigator", &SceneNavigator::ResetStatics};
void HideLoading() {
  if (HomeUIController* hub = HomeUIController::Instance()) hub->HideLoading();
}
}  // namespace

void SceneNavigator::OnSingletonAwake() {
  if (engine::GameObject* home = _home.Get()) {
    home->SetActive(true);
  } else {
    engine::Log::Error(gameObject().name(), "SceneNavigator has no home object to switch on");
  }
}

void SceneNavigator::LoadMiniGame(std::string sceneName, int index) {
  CurrentIndex = index;
  if (index >= 0) SaveStore::CurrentMinigame = index;
  // Cleared before the routine starts, because the routine can fail before its first wait and set
  // the flag inside StartRoutine.
  loadFailed_ = false;
  StartRoutine(SceneRoutine(std::move(sceneName), &HideLoading));
  // A load that failed at once has already put the player back in the hub.
  if (loadFailed_) return;

  std::string_view event = GameConstants::ReplayGameEvent;
  // Loading index 3 twice logs the start event first and the replay event the second time;
  // gamePlayed_ is not cleared by going home.
  if (std::find(gamePlayed_.begin(), gamePlayed_.end(), index) == gamePlayed_.end()) {
    gamePlayed_.push_back(index);
    event = GameConstants::StartGameEvent;
  }
  AnalyticsLogger::LogEvent(event, {{std::string(GameConstants::MinigameIndexParam),
                                     MiniGameRegistry::CurrentLogName()}});
}

void SceneNavigator::ReturnHome() {
  StartRoutine(SceneRoutine(std::string(kHomeSceneName), &HideLoading));
  if (CurrentIndex != -1) {
    SaveStore::CurrentMinigame = -1;
    CurrentIndex = -1;
  }
  // The interstitial is only asked for when no rate popup came up, so the player doesn't get both.
  // CurrentIndex is already -1 at this point.
  if (!RateManager::TryShowRatePopup()) {
    AdsFacade::Current().ShowInterstitial(CurrentIndex, AdPlacement::inter_back_home);
  }
  AdsFacade::Current().ShowBanner();
}

engine::Routine SceneNavigator::SceneRoutine(std::string sceneName, std::function<void()> done) {
  auto load = gameObject().runtime().sceneManager().LoadSceneAsync(sceneName);
  if (!load) {
    OnLoadFailed(sceneName);
    co_return;
  }
  // Activation waits until the one-second pause is over and progress has reached 0.9. The loop
  // then checks once per frame for the end of the load, failed or not.
  load->allowSceneActivation = false;
  co_await engine::WaitForSeconds{1.0f};
  while (true) {
    if (load->progress() >= 0.9f) load->allowSceneActivation = true;
    if (load->isDone()) break;
    co_await engine::NextFrame{};
  }
  if (load->failed()) {
    OnLoadFailed(sceneName);
    co_return;
  }
  load->allowSceneActivation = true;
  // Runs only after a successful load; on failure OnLoadFailed hides the loading screen itself.
  if (done) done();
}

void SceneNavigator::OnLoadFailed(std::string_view sceneName) {
  engine::Log::Error(gameObject().name(), "scene {} could not be loaded; back to the hub",
                     sceneName);
  loadFailed_ = true;
  // Both copies of the index are reset before the hub shows again, so nothing there still sees the
  // failed game as current.
  CurrentIndex = -1;
  SaveStore::CurrentMinigame = -1;
  if (HomeUIController* hub = HomeUIController::Instance()) {
    // The hub as it was before the tap: no way home from the home screen.
    if (SettingPopup* settings = hub->settingPopup.Get()) settings->SetHomeButtonVisible(false);
    hub->HideLoading();
    hub->ShowHome();
    hub->ShowToast(kLoadFailedText);
  }
}

}  // namespace frame
