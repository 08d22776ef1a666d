#pragma once
// The hub's UI: the home panel, the loading screen, the toasts and the
// settings popup, offered to everyone through Instance(). It lives in the
// hub's persistent root, so the loading screen is still there to be hidden
// once a mini-game scene has loaded.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "frame/hub/setting_popup.h"
#include "frame/hub/ui_home.h"
#include "frame/hub/ui_loading.h"
#include "frame/popup/base_popup.h"
#include "frame/toast/ui_notify.h"

namespace frame {

class HomeUIController : public engine::SingletonComponent<HomeUIController> {
 public:
  engine::Ref<UIHome> uiHome;
  engine::Ref<UILoading> uiLoading;
  engine::Ref<UINotify> uiNotify;
  engine::Ref<SettingPopup> settingPopup;
  // The climb game's shop popups (set by that game's build).
  engine::Ref<BasePopup> skinPopup;
  engine::Ref<BasePopup> wingPopup;

  void Start() override;

  // Shows the loading screen; when its bar is full, shows or hides the
  // settings popup's home button, then runs done; hides the screen at that
  // moment when autoHide. The index is passed through.
  void ShowLoading(int index, std::function<void()> done, bool autoHide, bool showHomeButton);
  void HideLoading();
  // What a tile's tap does for an open game: the loading screen; when its
  // bar is full, the home panel hides and the navigator loads sceneName as
  // mini-game index (the settings popup then offers the home button).
  void OpenMiniGame(int index, std::string sceneName);
  // The home panel, with home music.
  void ShowHome();
  void OpenSettings(int ignored = 0);
  void ShowToast(std::string_view text);
};

}  // namespace frame
