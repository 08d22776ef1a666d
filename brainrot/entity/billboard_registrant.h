#pragma once
// Registers its own transform with the billboard registry while enabled, so
// that a label faces the camera only while it is shown.

#include "engine/core/component.h"

namespace brainrot {

class BillboardRegistrant : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brainrot
