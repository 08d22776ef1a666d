#pragma once
// The revive offer after a death: a 5-second countdown (the timer shows 4
// at once, then 3, 2, 1 and 0 a second apart, the filler draining with it),
// a revive button that plays the rw_revival rewarded advertisement and a
// decline button. While it is open the medium rectangle shows; closing it
// hides the rectangle and asks for the inter_close_popup interstitial.
//
// Each showing has one outcome, the first of: the rewarded advertisement
// granted (the revive action), the decline (the respawn action) and the
// countdown's end, 5 s after Show (the respawn action). The first stops the
// countdown; later ones are ignored, so a decline during the last moments
// or a reward arriving after a decline never runs a second action. A
// rewarded advertisement that cannot be shown shows the video-failed toast
// and the countdown goes on. A Show while shown starts the countdown again.
// With the rewarded buttons switched off (`on_off_reward_button`) the
// revive button is hidden. The actions stay stored between showings.
//
// The session trace gets `game revive offer` at each Show and
// `game revive <outcome>` (revived, declined, timeout) for its outcome.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/popup/base_popup.h"

namespace gameplay {

class Pelmo_RevivePopup : public frame::BasePopup {
 public:
  using Action = std::function<void()>;

  static constexpr int kCountdownSeconds = 5;
  // The analytics event of a revive, with "minigame_index" = the mini-game's
  // analytics name.
  static constexpr std::string_view kReviveEvent = "revive_rewarded";

  enum class Outcome { None, Revived, Declined, TimedOut };

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnDeactivate() override;

  // Stores both actions and shows the popup.
  void ShowWithCallbacks(Action revive, Action respawn);
  // Stores both actions only (the caller shows the popup later).
  void SetCallbacks(Action revive, Action respawn);
  // The once-a-second countdown step.
  void RevivalCountdownUpdate();

  int countdown() const { return countdown_; }
  bool countdownRunning() const { return countdownId_ != 0; }
  // The outcome of the current (or last) showing.
  Outcome outcome() const { return outcome_; }

  engine::Ref<engine::Image> fillerImage;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Button> buttonRevive;
  engine::Ref<engine::Button> buttonNoThanks;
  // The timer's text for the remaining seconds.
  std::string m_timerFormat = "{}";

 private:
  void OnReviveClicked();
  void OnRewarded();
  void OnDeclined();
  void StopCountdown();
  // True (and the outcome recorded, the countdown stopped) for the first
  // outcome of a showing.
  bool TakeOutcome(Outcome outcome);

  int countdown_ = kCountdownSeconds;
  std::uint64_t showing_ = 0;  // counts the showings
  std::uint64_t countdownId_ = 0;
  Outcome outcome_ = Outcome::None;
  Action reviveAction_;
  Action respawnAction_;
  engine::ScopedConnection reviveClick_;
  engine::ScopedConnection declineClick_;
};

std::string_view ToString(Pelmo_RevivePopup::Outcome outcome);

}  // namespace gameplay
