/*
 * Decides when the two blocking popups appear. A routine begun in Start waits for the boot to
 * complete, reads the saved switches again and makes the version test once, while Update polls the
 * connection every frame.
 */
#include "frame/hub/utils_ui_controller.h"

#include "device/device_services.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/boot/init_game.h"
#include "frame/save/save_store.h"
#include "frame/util/version_text.h"

namespace frame {

namespace {
const engine::RunStaticsReset kRunReset{"Utils_UIController", &Utils_UIController::ResetStatics};
}  // namespace

void Utils_UIController::Start() {
  StartRoutine(WatchRoutine());
}

void Utils_UIController::ReadSwitches() {
  noInternetCheck_ = SaveStore::GetNoInternetCheckOn();
  on_off_reward_button = SaveStore::GetRewardButtonOn();
}

bool Utils_UIController::UpdateRequired(std::string_view appVersion, std::string_view minVersion) {
  // Versions compare part by part as whole numbers; a text that does not
  // read as a version never asks for an update.
  const std::optional<int> order = VersionText::Compare(minVersion, appVersion);
  // A positive order means that the minimum is the higher one: minimum 1.10 against installed 1.9
  // gives true, since 10 is above 9. Equal versions need no update.
  return order && *order > 0;
}

engine::Routine Utils_UIController::WatchRoutine() {
  // Read once at the start for the values saved so far, and again after the wait, as the boot may
  // have changed them.
  ReadSwitches();
  co_await engine::WaitUntil{[] { return InitGame::LoadCompleted; }};
  ReadSwitches();
  if (!SaveStore::GetAppUpdateOn()) co_return;
  const std::string app = device::DeviceServices::System().AppVersion();
  const std::string min = SaveStore::GetAppUpdateMinVersion();
  if (!VersionText::Parse(app) || !VersionText::Parse(min)) {
    engine::Log::Warning(gameObject().name(), "version \"{}\" or minimum \"{}\" is not a version",
                         app, min);
    co_return;
  }
  if (UpdateRequired(app, min)) {
    if (ForceUpdatePopup* popup = forceUpdatePopup.Get()) popup->Show();
  }
}

void Utils_UIController::Update() {
  if (!InitGame::LoadCompleted || !noInternetCheck_) return;
  NoInternetPopup* popup = noInternetPopup.Get();
  // Without the isShow test each offline frame would call Show again and restart the fade from
  // zero.
  if (!popup || popup->isShow) return;
  if (!device::DeviceServices::System().IsInternetReachable()) popup->Show();
}

}  // namespace frame
