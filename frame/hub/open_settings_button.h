#pragma once
// Opens the hub's settings popup from a button on the same object.

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace frame {

class OpenSettingsButton : public engine::Component {
 public:
  void Awake() override;

 private:
  engine::ScopedConnection click_;
};

}  // namespace frame
