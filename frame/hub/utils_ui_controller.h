#pragma once
// Watches for the system popups once the boot has completed: runs the
// version test once (the force-update popup when the installed version is
// below the remote minimum) and shows the no-internet popup whenever the
// device is offline and the remote check is on. It also publishes the
// reward-button switch that every rewarded offer reads.

#include "engine/core/singleton.h"
#include "frame/hub/system_popups.h"

namespace frame {

class Utils_UIController : public engine::SingletonComponent<Utils_UIController> {
 public:
  static inline bool on_off_reward_button = true;

  engine::Ref<NoInternetPopup> noInternetPopup;
  engine::Ref<ForceUpdatePopup> forceUpdatePopup;

  static void ResetStatics() { on_off_reward_button = true; }

  void Start() override;
  void Update() override;

  bool noInternetCheck() const { return noInternetCheck_; }
  // The installed version is below the minimum (both parse).
  static bool UpdateRequired(std::string_view appVersion, std::string_view minVersion);

 private:
  engine::Routine WatchRoutine();
  void ReadSwitches();

  bool noInternetCheck_ = true;
};

}  // namespace frame
