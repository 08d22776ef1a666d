#pragma once
// The HUD's shield button: a click (ignored while any shield is on) asks
// for a rewarded advertisement ("rw_shield"); on success the analytics
// event "rw_shield" ("minigame_index") and a 60 s shield. The revive path
// asks for a 3 s shield (ActivateShortShield). While the shield is on the
// filler drains from 1 to 0 and the advertisement mark is hidden. With the
// reward buttons switched off the button is hidden.
//
// One drain runs at a time: a start kills the running drain and the shield
// runs to the later of the two end times (the filler drains over what is
// left), so a short shield started during a long one never cuts it short.
// The shield goes off once, when the last end time is reached.
//
// Trace: "game shield seconds=<n>" per start.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace brainrot {

class ShieldButton : public engine::Component {
 public:
  static constexpr std::string_view kShieldEvent = "rw_shield";
  static constexpr float kShortShieldSeconds = 3.0f;

  engine::Tween m_fillTween;
  engine::Ref<engine::Image> shieldFiller;
  engine::Ref<engine::GameObject> shieldAdIcon;
  engine::Ref<engine::Button> shieldButton;
  float m_adShieldSeconds = 60.0f;

  void Awake() override;
  void OnDestroy() override;

  void OnClick();
  void OnShieldRewarded();
  void StartShield(float seconds);
  void ActivateShortShield() { StartShield(kShortShieldSeconds); }
  void SetShieldState(bool on);

  // Game time at which the running shield ends (0 when none runs).
  double endTime() const { return running_ ? end_ : 0.0; }

 private:
  void EndShield();

  engine::ScopedConnection click_;
  bool running_ = false;
  double end_ = 0.0;
};

}  // namespace brainrot
