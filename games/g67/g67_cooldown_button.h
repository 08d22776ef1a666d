#pragma once
// A HUD button that runs a timed reward: while the reward runs it is
// locked, its advertisement mark hidden and its fill drains from 1 to 0
// over the reward's length; at the end the fill takes the subclass's end
// value, the button is interactable again, the mark shown and the subclass
// ends the reward.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace g67 {

class G67_CooldownButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _buttonSpeed;
  engine::Ref<engine::Image> _imageFill;
  engine::Ref<engine::GameObject> _adsImage;

  void StartCooldown();
  bool coolingDown() const { return cooling_; }

 protected:
  // The reward's length in seconds, read when the cooldown starts.
  virtual float CooldownSeconds() const = 0;
  // The fill shown once the cooldown is over.
  virtual float EndFill() const = 0;
  // Ends the reward the button was running.
  virtual void EndReward() = 0;

 private:
  void EndCooldown();

  engine::Tween drain_;
  bool cooling_ = false;
};

}  // namespace g67
