#pragma once
// The HUD's speed-boost button: while the boost runs it is locked, its
// advertisement mark hidden and its fill drains from 1 to 0 over the
// boost's length; at the end the fill is full again, the button
// interactable, the mark shown and the boost ends
// (G67_CharacterSpeed::EndDoubleSpeed).

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace g67 {

class G67_SpeedBoostButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _buttonSpeed;
  engine::Ref<engine::Image> _imageFill;
  engine::Ref<engine::GameObject> _adsImage;

  void StartCooldown();
  bool coolingDown() const { return cooling_; }

 private:
  void EndCooldown();

  engine::Tween drain_;
  bool cooling_ = false;
};

}  // namespace g67
