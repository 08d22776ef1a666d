#pragma once
// The walk-in zones of the 67 run that open popups: the shop zone (shows
// the upgrade shop with the popup sound while the player stands in it, and
// is the tutorial's first step), the world zone (shows the world popup)
// and the two triggers that show the advertisement offer. A zone counts the
// player's character (player tag, with a motor) once per stay.

#include <string_view>

#include "engine/core/object.h"
#include "frame/popup/base_ui.h"
#include "frame/zone/player_trigger_zone.h"
#include "gameplay/tutorial/tutorial_step_handler.h"

namespace g67 {

class G67_ShopDollarUI;
class G67_WorldUI;
class G67_ADsPopup;

class G67_ShopZone : public frame::PlayerTriggerZone, public gameplay::ITutorialStepHandler {
 public:
  static constexpr std::string_view kHint = "Walk into the shop!";
  static constexpr float kHintSeconds = 10.0f;

  engine::Ref<G67_ShopDollarUI> _ui;
  engine::Ref<engine::GameObject> _tableGoal;

  void Start() override;
  void OnPlayerEnter() override;
  // Hides the shop when it is shown.
  void OnPlayerExit(engine::CharacterMotor& motor) override;

  bool IsActive() const override { return tutorial_; }
  void OnStepBegin() override;
  void OnStepEnd() override;
  void OnTutorialDone() override {}

 private:
  bool tutorial_ = false;
};

class G67_WorldZone : public frame::PlayerTriggerZone {
 public:
  engine::Ref<G67_WorldUI> _uiworld;

  void Start() override;
  void OnPlayerEnter() override;
};

// Shows the offer popup when the player walks in.
class G67_AdsPopupTrigger : public frame::PlayerTriggerZone {
 public:
  engine::Ref<G67_ADsPopup> _adsPopup;

  void OnPlayerEnter() override;
};

// The same trigger on a second kind of stand.
class G67_AdsPopupTriggerAlt : public G67_AdsPopupTrigger {};

}  // namespace g67
