#pragma once
// The gameplay frame's screen indicators on the engine's off-screen
// indicator. They take the main camera when they have none (and again when
// it is replaced), and replace how the indicator object is made and placed:
//
// Creation, only when both templates are set: a new instance of the look's
// template on layer 2 under the holder, named after the target, with a
// canvas group (alpha 1, not blocking pointer rays, not interactable) and
// the draw depth as its sibling index; its first child keeps its own
// colour. Without both templates the object shown stays as it is.
//
// Placement: the look's offset and rotation (off screen plus the pointing
// angle when the look rotates); a hidden look scales to (0, 0, z); else the
// canvas group's alpha is the range fade or the colour's alpha and the
// scale the range scale or the size.

#include "engine/ui/off_screen_indicator.h"

namespace gameplay {

class ScreenIndicator : public engine::OffScreenIndicator {
 public:
  static constexpr int kIndicatorLayer = 2;
  static constexpr const char* kNameSuffix = " Indicator";

  bool enableSameDisable = false;  // scene data; not read here

  ScreenIndicator() = default;
  ScreenIndicator(const ScreenIndicator& other)
      : OffScreenIndicator(other), enableSameDisable(other.enableSameDisable) {}

  engine::GameObject* GetIndicatorObject() const { return indicatorObject(); }

  void LateUpdate() override;

 protected:
  void CreateIndicator() override;
  void PlaceIndicator() override;
  void UseMainCamera();
};

// A screen indicator placed by the scene for its own targets.
class CustomScreenIndicator : public ScreenIndicator {};

}  // namespace gameplay
