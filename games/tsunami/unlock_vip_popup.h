#pragma once
// The popup of the VIP area: for a rewarded advertisement
// (rw_unlocked_vip_zone) the area's barriers fall. Once watched: the event
// "rw_unlocked_vip_zone" with "minigame_index", every barrier deactivated
// and the popup closed. Nothing is saved: the barriers stand again the next
// time the scene starts. With the reward buttons off the unlock button is
// hidden. Closing asks for the inter_close_popup interstitial.
//
// Trace: "game vip_unlocked".

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "games/g67/ui/g67_popup_frame.h"

namespace tsunami {

class UnlockVIPPopup : public g67::G67_ClosingPopup {
 public:
  static constexpr std::string_view kUnlockEvent = "rw_unlocked_vip_zone";

  engine::Ref<engine::Button> m_unlockButton;
  std::vector<engine::Ref<engine::GameObject>> m_blockers;  // given by the trigger

  void Init() override {}
  void OnCreate() override;
  void Unlock();
  // The reward: the event, the barriers down, the popup closed.
  void GrantUnlock();

 private:
  engine::ScopedConnection click_;
};

UnlockVIPPopup& BuildUnlockVIPPopup(engine::Transform& canvas);

}  // namespace tsunami
