#pragma once
// The 67 rebirth popup: the price, how far the dollars of the scene's
// wallet (G67_DollarWallet) are towards it (percent, whole and floored, and
// a bar) and the multiplier the next rebirth gives (+0.25). Refreshed before its first frame, when shown and,
// while shown, on every wallet change and rebirth. Its button rebirths and
// hides the popup whether or not the rebirth happened.

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/g67/ui/g67_popup_frame.h"

namespace g67 {

class G67_Rebirth;

class G67_RebirthUI : public G67_ClosingPopup {
 public:
  static constexpr std::string_view kPriceFormat = "Need {}$";
  static constexpr std::string_view kPercentFormat = "{}%";
  static constexpr std::string_view kMultiplierFormat = "Reward x{}";

  // Scene data; the rebirth is taken from its instance before the first
  // frame when not set.
  engine::Ref<G67_Rebirth> _rebirth;
  engine::Ref<engine::Text> _requirmentText;
  engine::Ref<engine::Image> _fillBar;
  engine::Ref<engine::Text> _percent;
  engine::Ref<engine::Button> _rebirthButton;
  engine::Ref<engine::Text> _multyAfterRebirth;

  void Refresh();
  void OnRebirthClicked();

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDeactivate() override;

 private:
  engine::ScopedConnection click_;
  engine::ScopedConnection walletChanged_;
  engine::ScopedConnection rebirthed_;
};

G67_RebirthUI& BuildG67RebirthPopup(engine::Transform& canvas);

}  // namespace g67
