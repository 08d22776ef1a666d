/*
 * Passes requests from tiles, popups and the navigator on to the hub's screens. The screens are
 * held as references that may be empty, and a missing one is skipped. Opening a game goes through
 * ShowLoading, whose callback hides the home panel and calls the navigator, which in turn calls
 * HideLoading when the scene is in.
 */
#include "frame/hub/home_ui_controller.h"

#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"
#include "frame/hub/scene_navigator.h"

namespace frame {

void HomeUIController::Start() {
  if (BasePopup* popup = skinPopup.Get()) popup->Init();
}

void HomeUIController::ShowLoading(int index, std::function<void()> done, bool autoHide,
                                   bool showHomeButton) {
  UILoading* loading = uiLoading.Get();
  if (!loading) {
    engine::Log::Error(gameObject().name(), "no loading screen; running its action at once");
    if (done) done();
    return;
  }
  // The callback runs later, so it holds a reference to the hub and tests it again. If the hub has
  // gone by then, the button step is skipped but done still runs.
  engine::Ref<HomeUIController> self(this);
  loading->ShowLoading(
      index,
      [self, done = std::move(done), showHomeButton] {
        // First, so that whatever done does to the hub (a load that fails
        // puts the hub back as it was) has the last word.
        HomeUIController* hub = self.Get();
        if (hub && hub->settingPopup) hub->settingPopup->SetHomeButtonVisible(showHomeButton);
        if (done) done();
      },
      autoHide);
}

void HomeUIController::OpenMiniGame(int index, std::string sceneName) {
  engine::Ref<HomeUIController> self(this);
  // The screen stays up after its bar fills, because the scene load only begins in this callback.
  ShowLoading(
      index,
      [self, index, sceneName = std::move(sceneName)] {
        HomeUIController* hub = self.Get();
        if (hub && hub->uiHome) hub->uiHome->Hide();
        if (SceneNavigator* navigator = SceneNavigator::Instance()) {
          navigator->LoadMiniGame(sceneName, index);
        }
      },
      /*autoHide=*/false, /*showHomeButton=*/true);
}

void HomeUIController::HideLoading() {
  if (UILoading* loading = uiLoading.Get()) loading->HideLoading();
}

void HomeUIController::ShowHome() {
  if (UIHome* home = uiHome.Get()) home->Show();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicTrack(0);
}

void HomeUIController::OpenSettings(int) {
  if (SettingPopup* popup = settingPopup.Get()) popup->Show();
}

void HomeUIController::ShowToast(std::string_view text) {
  if (UINotify* toast = uiNotify.Get()) toast->ShowNotify(text);
}

}  // namespace frame
