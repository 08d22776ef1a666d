#pragma once
// The gift popup: it offers a random brainrot of the rarity bucket of
// order 3 and puts it in the player's hand and hot-bar when accepted.
//
// GetRandomBrainrotAndShow draws a uniformly random kind of that bucket,
// shows its icon and name, plays the confetti and opens the popup 1 s
// later; nothing calls it here, the scene wires it to an event (the
// tutorial's event step). Accept builds the kind with mutation Default,
// level 0 and event type None and the player takes it into the hot-bar
// (saved; a full hot-bar discards its newest), then the popup closes.
//
// Trace: "game gift kind=<id>".

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/model/brainrot_types.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/popup/base_popup.h"

namespace tsunami {

class ReceiveBrainrotPopup : public frame::BasePopup {
 public:
  static constexpr int kGiftRarityOrder = 3;
  static constexpr float kShowDelaySeconds = 1.0f;

  engine::Ref<brainrot::BrainrotManager> m_controller;
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Button> m_acceptButton;
  engine::Ref<brainrot::BrainrotCarrier> m_user;  // the player's
  const brainrot::TsunamiBrainrot_Data* m_currentData = nullptr;
  engine::Ref<engine::Text> m_nameText;  // optional: the offered kind's name

  void Init() override;
  void GetRandomBrainrotAndShow();
  void Accept();

 private:
  engine::ScopedConnection click_;
};

ReceiveBrainrotPopup& BuildReceiveBrainrotPopup(engine::Transform& canvas);

}  // namespace tsunami
