#pragma once
// The HUD's double-reward button: while the double reward runs it is
// locked, its advertisement mark hidden and its fill drains from 1 to 0
// over the wallet's timeCashSpeed; at the end the fill stays empty, the
// button is interactable again, the mark shown and the double reward ends
// (G67_DollarsManager::EndDoubleReward).

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace g67 {

class G67_DoubleCashButton : public engine::Component {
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
