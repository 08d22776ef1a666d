#pragma once
// Layouts of the hub's popups and screens, built in code under a parent.

#include "engine/core/game_object.h"
#include "frame/hub/setting_popup.h"
#include "frame/hub/system_popups.h"
#include "frame/hub/ui_loading.h"
#include "frame/toast/ui_notify.h"

namespace frame {

class PopupLayouts {
 public:
  // The popup's own fields are filled; the popup object is left inactive.
  static SettingPopup& Settings(engine::Transform& parent);
  static ForceUpdatePopup& ForceUpdate(engine::Transform& parent);
  static NoInternetPopup& NoInternet(engine::Transform& parent);
  static UILoading& Loading(engine::Transform& parent);
  static UINotify& Toasts(engine::Transform& parent, int slots);
};

}  // namespace frame
