#pragma once
// The screen indicator that carries the interact buttons. It makes its
// object before its first frame and at every look change; each time it hands
// the buttons found in its object (inactive ones too) to the indicator
// controller: the first is the main button, the others the sub-buttons.
// Without both templates it hands over the buttons of the object it shows.

#include "gameplay/indicators/screen_indicator.h"

namespace gameplay {

class ButtonClickScreenIndicator : public ScreenIndicator {
 public:
  ButtonClickScreenIndicator() = default;
  // The copy counts its own creations.
  ButtonClickScreenIndicator(const ButtonClickScreenIndicator& other) : ScreenIndicator(other) {}

  int creationCount() const { return creations_; }

  void Start() override;

 protected:
  void CreateIndicator() override;

 private:
  int creations_ = 0;
};

}  // namespace gameplay
