#pragma once
// The drop button over the HUD: shown, with the gear tool bar hidden, while
// the player's stack gear is worn; otherwise the tool bar is shown and the
// button hidden. The button drops the player's stack. Its show and hide
// steps do nothing.

#include "brainrot/carry/brainrot_carrier.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "frame/popup/base_ui.h"

namespace brainrot {

class BrainrotDropPanel : public frame::BaseUI {
 public:
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::GameObject> m_toolbar;
  engine::Ref<BrainrotCarrier> m_player;  // none: user 0 at Init

  void Init() override;
  void Show() override {}
  void Hide() override {}

  // Shows the button or the tool bar for the stack gear's state.
  void Refresh(bool carrying);

 private:
  engine::ScopedConnection equip_;
  engine::ScopedConnection click_;
};

}  // namespace brainrot
